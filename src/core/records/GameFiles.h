#pragma once
// The game record files: the current plain "VX/gf1.ini" and the older edition's shifted "gf1.ini".
// Progress goes to a caption shown by the screen that is open (the start-up screen while loading,
// the saving screen while saving); a save without a caption shows no progress.

#include <functional>
#include <string>

#include "core/records/World.h"

namespace mk {

// Shows a progress caption at once (the screen repaints, sets and repaints its label).
using Caption = std::function<void(const std::string&)>;

void SaveGameRecords(RecordStore& store, const Caption& caption = {});
void LoadGameRecords(RecordStore& store, const Caption& caption = {});
void LoadOldGameRecords(RecordStore& store, const Caption& caption = {});

} // namespace mk
