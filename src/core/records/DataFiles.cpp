/*
 * Reads and writes the vitals, memory settings, player list and statistics, one shifted text each.
 * Every saver builds its text with AppendFields or AppendTable, shifts it with EncodeShift inside
 * SaveShifted and hands it to a SaveSet; the one-argument savers wrap that in SaveAlone. Every
 * loader reads its file through LoadShifted, which decodes and trims the text and lets DealRecord
 * or DealTable fill the store, then returns what they report. Every path comes from SetDataPaths,
 * which has to run before any save, load or RemoveUnfinishedSaves.
 */
#include "core/records/DataFiles.h"

#include "core/platform/Files.h"
#include "core/platform/ProgramEnd.h"
#include "core/platform/RunTimeError.h"
#include "core/records/DataText.h"
#include "core/records/Init.h"
#include "core/records/Shift.h"
#include "core/records/Words.h"

namespace mk {
namespace {

const std::string ReadVitalsMessage = "Unable to read KVVital settings!";
const std::string SaveVitalsMessage = "Unable to save KVVital settings!";
const std::string ReadPlayersMessage = "Unable to read KVPL settings!";
const std::string SavePlayersMessage = "Unable to save KVPL settings!";
const std::string ReadStatsMessage = "Unable to read KVStats settings!";
const std::string SaveStatsMessage = "Unable to save KVStats settings!";

// Shifts the text that build(text) makes and writes it into the set as the file's. A field that cannot
// be shifted, or a file that cannot be written, fails with the save message.
template <class Build>
SaveResult SaveShifted(SaveSet& set, const std::string& path, const std::string& saveMessage, Build&& build) {
    // Declared outside the try: a RunTimeError from building or shifting becomes the save message,
    // while set.Write runs outside the try and reports its own result.
    std::string stored;
    try {
        std::string text;
        build(text);
        stored = EncodeShift(std::move(text));
    } catch (const RunTimeError&) {
        return SaveResult{saveMessage};
    }
    return set.Write(path, stored, saveMessage);
}

// Reads a shifted file, decoded and trimmed, and hands its text to deal, which tells what it found. A
// missing file gives the empty text; a file that is there but cannot be read, a code that cannot be
// decoded or a table overflow stops the program with the read message.
template <class Deal>
FileCondition LoadShifted(const std::string& path, const std::string& readMessage, Deal&& deal) {
    try {
        std::string text;
        // When the read fails and the file is absent, text stays empty and is dealt as it is, so a
        // missing file is no stop; only an existing file that cannot be read stops here.
        if (!ReadTextFile(path, text) && PathExists(path))
            StopProgram(readMessage);
        return deal(TrimSpaces(DecodeShift(text)));
    } catch (const RunTimeError&) {
        // StopProgram never returns. Under a test's end handler it throws ProgramStopped, which is
        // not a RunTimeError, so a stop raised inside the try passes this catch.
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
    // The game file lies in the VX subfolder, while the old game file keeps the same name at the
    // folder's top.
    store.GameFilePath = installFolder + "VX/gf1.ini";
    store.StatsFilePath = installFolder + "sf1.ini";
    store.ShadowFilePath = installFolder + ShadowOpponentFileName;
    store.ShadowResultsFilePath = installFolder + ShadowResultsFileName;
    store.MemoryFilePath = installFolder + "mf1.ini";
}

SaveResult SaveVitals(const RecordStore& store) {
    // The one-file saver runs the two-argument saver inside SaveAlone, which passes it a set of
    // its own.
    return SaveAlone([&](SaveSet& set) { return SaveVitals(store, set); });
}

SaveResult SaveVitals(const RecordStore& store, SaveSet& set) {
    return SaveShifted(set, store.VitalsFilePath, SaveVitalsMessage,
                       [&](std::string& text) { AppendFields(text, store.Vitals); });
}

FileCondition LoadVitals(RecordStore& store) {
    return LoadShifted(store.VitalsFilePath, ReadVitalsMessage,
                       [&](const std::string& text) { return DealRecord(text, store.Vitals); });
}

SaveResult SaveMemorySettings(const RecordStore& store) {
    return SaveAlone([&](SaveSet& set) { return SaveMemorySettings(store, set); });
}

// The memory settings share the vitals' messages.
SaveResult SaveMemorySettings(const RecordStore& store, SaveSet& set) {
    return SaveShifted(set, store.MemoryFilePath, SaveVitalsMessage,
                       [&](std::string& text) { AppendFields(text, store.Memory); });
}

FileCondition LoadMemorySettings(RecordStore& store) {
    return LoadShifted(store.MemoryFilePath, ReadVitalsMessage,
                       [&](const std::string& text) { return DealRecord(text, store.Memory); });
}

SaveResult SavePlayerList(const RecordStore& store) {
    return SaveAlone([&](SaveSet& set) { return SavePlayerList(store, set); });
}

SaveResult SavePlayerList(const RecordStore& store, SaveSet& set) {
    return SaveShifted(set, store.PlayerListFilePath, SavePlayersMessage,
                       [&](std::string& text) { AppendTable(text, store.PlayerList, store.PlayerCount); });
}

FileCondition LoadPlayerList(RecordStore& store) {
    return LoadShifted(store.PlayerListFilePath, ReadPlayersMessage, [&](const std::string& text) {
        // DealTable gets the read message too, for the stop when a record falls past the table's
        // capacity.
        return DealTable(text, store.PlayerList, store.PlayerCount, ReadPlayersMessage);
    });
}

SaveResult SaveStatsRecords(RecordStore& store) {
    return SaveAlone([&](SaveSet& set) { return SaveStatsRecords(store, set); });
}

SaveResult SaveStatsRecords(RecordStore& store, SaveSet& set) {
    return SaveShifted(set, store.StatsFilePath, SaveStatsMessage, [&](std::string& text) {
        // Each record is completed before any text is made, which changes the store; this is why
        // the saver takes a non-const store.
        for (int number = 1; number <= store.StatsCount; ++number)
            FillBlankStatsFields(store, number);
        AppendTable(text, store.StatsRecords, store.StatsCount);
    });
}

FileCondition LoadStatsRecords(RecordStore& store) {
    return LoadShifted(store.StatsFilePath, ReadStatsMessage, [&](const std::string& text) {
        return DealTable(text, store.StatsRecords, store.StatsCount, ReadStatsMessage);
    });
}

void RemoveUnfinishedSaves(const RecordStore& store) {
    // The list names every path that SetDataPaths sets except the old game file, and passes each
    // one to RemoveUnfinishedWrites.
    for (const std::string* path :
         {&store.VitalsFilePath, &store.PlayerListFilePath, &store.GameFilePath, &store.StatsFilePath,
          &store.MemoryFilePath, &store.ShadowFilePath, &store.ShadowResultsFilePath})
        RemoveUnfinishedWrites(*path);
}

} // namespace mk
