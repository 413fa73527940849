#pragma once
// Every data file written in the one order the program saves them: the player list, the game
// records, the statistics, the memory settings, the vitals.

#include <string>

#include "core/records/FileReports.h"
#include "core/records/GameFiles.h"
#include "core/records/World.h"

namespace mk {

// `step` is shown before each file with its saving caption; `progress` receives the game file's
// percentages. Every file goes to its temporary file first, and only once all are written are they put
// in place together (SaveSet). The save stops at the first file that cannot be written and reports it:
// every file keeps its previous contents. A file that cannot be put in place is reported the same way:
// the files before it are new, it and the files after it old.
SaveResult SaveEveryFile(RecordStore& store, GameFileProgress& gameProgress, const Caption& step = {},
                         const Caption& progress = {});

} // namespace mk
