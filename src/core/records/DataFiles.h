#pragma once
// The shifted data files of the vitals, the memory settings, the player list and the statistics.
// A saver replaces its whole file; a loader leaves every field its file does not supply as it was.
// A failure shows the file's message and stops the program (StopProgram); a missing file loads as
// empty, but a file that exists and cannot be read is a failure.

#include "core/records/World.h"

namespace mk {

// Sets ProductTitle, InstallFolder and every data file path from the data folder (ending in "/").
void SetDataPaths(RecordStore& store, const std::string& installFolder);

void SaveVitals(RecordStore& store);
void LoadVitals(RecordStore& store);
void SaveMemorySettings(RecordStore& store);
void LoadMemorySettings(RecordStore& store);
void SavePlayerList(RecordStore& store);
void LoadPlayerList(RecordStore& store);
void SaveStatsRecords(RecordStore& store);
void LoadStatsRecords(RecordStore& store);

} // namespace mk
