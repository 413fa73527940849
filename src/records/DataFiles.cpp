/*
 * Sets the record store's title and install folder, and builds each data file path from the
 * install folder followed directly by a file name, with one game file in a VX subfolder.
 */
#include "records/DataFiles.h"

// Being built (record store): see DataFiles.h.
namespace mk {

void SetDataPaths(RecordStore& store, const std::string& installFolder) {
    store.ProductTitle = "MirraboKelvaro";
    store.InstallFolder = installFolder;
    // No separator is added, so the install folder is expected to end with one: "Games/" gives
    // "Games/vitals1.ini", while "Games" would give "Gamesvitals1.ini".
    store.VitalsFilePath = installFolder + "vitals1.ini";
    store.PlayerListFilePath = installFolder + "pl1.ini";
    store.OldGameFilePath = installFolder + "gf1.ini";
    store.GameFilePath = installFolder + "VX/gf1.ini";
    store.StatsFilePath = installFolder + "sf1.ini";
    store.ShadowFilePath = installFolder + "ShadowOpponent.txt";
    store.MemoryFilePath = installFolder + "mf1.ini";
}
void SaveVitals(RecordStore&) {}
void LoadVitals(RecordStore&) {}
void SaveMemorySettings(RecordStore&) {}
void LoadMemorySettings(RecordStore&) {}
void SavePlayerList(RecordStore&) {}
void LoadPlayerList(RecordStore&) {}
void SaveStatsRecords(RecordStore&) {}
void LoadStatsRecords(RecordStore&) {}

} // namespace mk
