#pragma once
// The game record files: the current plain "VX/gf1.ini" and the older edition's shifted "gf1.ini".
// Progress goes to a caption shown by the screen that is open (the start-up screen while loading,
// the saving screen while saving); a save without a caption shows no progress. The step counter of
// the percentages is the program's, kept from one pass to the next.
// The saver reports a file it could not write (given a save's set, it writes its text into the set); the
// loaders report a damaged file, and stop the program with the read message on a file that is there but
// cannot be read, a code that cannot be decoded or a table overflow.

#include <functional>
#include <string>

#include "core/records/FileReports.h"
#include "core/records/GameFileProgress.h"
#include "core/records/SaveSet.h"
#include "core/records/World.h"

namespace mk {

// Shows a progress caption at once (the screen repaints, sets and repaints its label).
using Caption = std::function<void(const std::string&)>;

SaveResult SaveGameRecords(const RecordStore& store, GameFileProgress& progress, const Caption& caption = {});
SaveResult SaveGameRecords(const RecordStore& store, GameFileProgress& progress, const Caption& caption,
                           SaveSet& set);
FileCondition LoadGameRecords(RecordStore& store, GameFileProgress& progress, const Caption& caption = {});
FileCondition LoadOldGameRecords(RecordStore& store, GameFileProgress& progress, const Caption& caption = {});

} // namespace mk
