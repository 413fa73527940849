#pragma once
// Every data file written in the one order the program saves them: the player list, the game
// records, the statistics, the memory settings, the vitals.

#include <string>

#include "core/records/GameFiles.h"
#include "core/records/World.h"

namespace mk {

// `step` is shown before each file with its saving caption; `progress` receives the game file's
// percentages. A failed write stops the program with that file's message.
void SaveEveryFile(RecordStore& store, const Caption& step = {}, const Caption& progress = {});

} // namespace mk
