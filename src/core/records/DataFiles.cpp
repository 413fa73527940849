#include "core/records/DataFiles.h"

#include "core/platform/ProgramEnd.h"
#include "core/platform/RunTimeError.h"
#include "core/records/DataText.h"
#include "core/records/Init.h"
#include "core/records/Shift.h"
#include "core/util/Files.h"

namespace mk {
namespace {

const std::string ReadVitalsMessage = "Unable to read KVVital settings!";
const std::string SaveVitalsMessage = "Unable to save KVVital settings!";
const std::string ReadPlayersMessage = "Unable to read KVPL settings!";
const std::string SavePlayersMessage = "Unable to save KVPL settings!";
const std::string ReadStatsMessage = "Unable to read KVStats settings!";
const std::string SaveStatsMessage = "Unable to save KVStats settings!";

// Shifts the text built in the file's text variable and replaces the file with it. A character that
// cannot be shifted, or a file that cannot be written, stops the program with the save message.
void SaveShifted(const std::string& path, std::string& text, const std::string& saveMessage) {
    try {
        text = EncodeShift(text);
    } catch (const RunTimeError&) {
        StopProgram(saveMessage);
    }
    if (!WriteTextFile(path, text, false))
        StopProgram(saveMessage);
}

// Reads a shifted file into its text variable, decoded and trimmed, and hands it to deal. A missing
// file gives the empty text; a file that is there but cannot be read, a code that cannot be decoded
// or a table overflow stops the program with the read message.
template <class Deal>
void LoadShifted(const std::string& path, std::string& text, const std::string& readMessage, Deal&& deal) {
    try {
        if (!ReadTextFile(path, text) && PathExists(path))
            StopProgram(readMessage);
        text = TrimSpaces(DecodeShift(text));
        deal(text);
    } catch (const RunTimeError&) {
        StopProgram(readMessage);
    }
}

} // namespace

void SetDataPaths(RecordStore& store, const std::string& installFolder) {
    store.ProductTitle = "MirraboKelvaro";
    store.InstallFolder = installFolder;
    store.VitalsFilePath = installFolder + "vitals1.ini";
    store.PlayerListFilePath = installFolder + "pl1.ini";
    store.OldGameFilePath = installFolder + "gf1.ini";
    store.GameFilePath = installFolder + "VX/gf1.ini";
    store.StatsFilePath = installFolder + "sf1.ini";
    store.ShadowFilePath = installFolder + "ShadowOpponent.txt";
    store.MemoryFilePath = installFolder + "mf1.ini";
}

void SaveVitals(RecordStore& store) {
    store.VitalsText.clear();
    AppendFields(store.VitalsText, store.Vitals);
    SaveShifted(store.VitalsFilePath, store.VitalsText, SaveVitalsMessage);
}

void LoadVitals(RecordStore& store) {
    LoadShifted(store.VitalsFilePath, store.VitalsText, ReadVitalsMessage,
                [&](const std::string& text) { DealRecord(text, store.Vitals); });
}

// The memory settings share the vitals' messages.
void SaveMemorySettings(RecordStore& store) {
    store.MemoryText.clear();
    AppendFields(store.MemoryText, store.Memory);
    SaveShifted(store.MemoryFilePath, store.MemoryText, SaveVitalsMessage);
}

void LoadMemorySettings(RecordStore& store) {
    LoadShifted(store.MemoryFilePath, store.MemoryText, ReadVitalsMessage,
                [&](const std::string& text) { DealRecord(text, store.Memory); });
}

void SavePlayerList(RecordStore& store) {
    store.PlayerListText.clear();
    try {
        AppendTable(store.PlayerListText, store.PlayerList, store.PlayerCount);
    } catch (const RunTimeError&) {
        StopProgram(SavePlayersMessage);
    }
    SaveShifted(store.PlayerListFilePath, store.PlayerListText, SavePlayersMessage);
}

void LoadPlayerList(RecordStore& store) {
    LoadShifted(store.PlayerListFilePath, store.PlayerListText, ReadPlayersMessage,
                [&](const std::string& text) {
                    DealTable(text, store.PlayerList, store.PlayerCount, ReadPlayersMessage);
                });
}

void SaveStatsRecords(RecordStore& store) {
    store.StatsText.clear();
    try {
        for (int number = 1; number <= store.StatsCount; ++number)
            FillBlankStatsFields(store, number);
        AppendTable(store.StatsText, store.StatsRecords, store.StatsCount);
    } catch (const RunTimeError&) {
        StopProgram(SaveStatsMessage);
    }
    SaveShifted(store.StatsFilePath, store.StatsText, SaveStatsMessage);
}

void LoadStatsRecords(RecordStore& store) {
    LoadShifted(store.StatsFilePath, store.StatsText, ReadStatsMessage, [&](const std::string& text) {
        DealTable(text, store.StatsRecords, store.StatsCount, ReadStatsMessage);
    });
}

} // namespace mk
