#pragma once
// The shifted data files of the vitals, the memory settings, the player list and the statistics.
// A saver replaces its whole file, or reports with the file's message that it could not (the file then
// keeps its previous contents); given a save's set, it only writes the file's text into the set, to be
// put in place with the set's other files. A loader leaves every field its file does not supply as it was and
// reports a damaged file; a missing file loads as empty, but a file that exists and cannot be read
// stops the program with the file's read message (StopProgram), as does a table overflow.

#include "core/records/FileReports.h"
#include "core/records/SaveSet.h"
#include "core/records/World.h"

namespace mk {

// Sets ProductTitle, InstallFolder and every data file path from the data folder (ending in "/").
void SetDataPaths(RecordStore& store, const std::string& installFolder);

SaveResult SaveVitals(const RecordStore& store);
SaveResult SaveVitals(const RecordStore& store, SaveSet& set);
FileCondition LoadVitals(RecordStore& store);
SaveResult SaveMemorySettings(const RecordStore& store);
SaveResult SaveMemorySettings(const RecordStore& store, SaveSet& set);
FileCondition LoadMemorySettings(RecordStore& store);
SaveResult SavePlayerList(const RecordStore& store);
SaveResult SavePlayerList(const RecordStore& store, SaveSet& set);
FileCondition LoadPlayerList(RecordStore& store);
// Completes every statistics record (FillBlankStatsFields) before writing them.
SaveResult SaveStatsRecords(RecordStore& store);
SaveResult SaveStatsRecords(RecordStore& store, SaveSet& set);
FileCondition LoadStatsRecords(RecordStore& store);

// Removes what saves cut short (a crash, a kill) left beside the data files the program writes.
void RemoveUnfinishedSaves(const RecordStore& store);

} // namespace mk
