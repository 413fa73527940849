/*
 * Puts the store's single records and the first records of its tables into their start-up values,
 * and readies roster and statistics slots for a new record. The slot helpers overwrite a whole
 * slot before handing it out, so text left past a lowered count never reaches a new entry.
 */
#include "core/records/Init.h"

#include "core/util/Text.h"

namespace mk {

void InitVitals(RecordStore& store) {
    auto& v = store.Vitals;
    v[VitalsField::HostNumber].clear();
    v[VitalsField::StartDate].clear();
    v[VitalsField::AdminName].clear();
    v[VitalsField::AdminPass].clear();
    v[VitalsField::ShakeDieDelay] = "2000";
    v[VitalsField::ShadowPickDieDelay] = "500";
    v[VitalsField::ShadowRollDelay] = "2500";
    v[VitalsField::ShadowAfterDecisionDelay] = "1500";
    v[VitalsField::EndGameWait] = "7500";
    v[VitalsField::ShadowPlayFolder].clear();
    v[VitalsField::ShadowCompleteFolder].clear();
}

void InitMemorySettings(RecordStore& store) {
    for (std::size_t field = MemoryField::LastGameType; field <= MemoryField::RecentEmail7; ++field)
        store.Memory[field].clear();
    store.Memory[MemoryField::RecentEmailSlot] = "0";
}

PlayerRecord ClearedPlayerRecord() {
    PlayerRecord player;
    player[PlayerField::QualityPts] = "0";
    return player;
}

void InitPlayerList(RecordStore& store) {
    for (int i = 1; i <= PlayerCapacity; ++i)
        store.PlayerList[i] = ClearedPlayerRecord();
}

PlayerRecord& AppendPlayer(RecordStore& store) {
    // The slot is reached before the count is raised: with PlayerCount at 999 the table throws
    // "Subscript out of range" and the count stays 999.
    PlayerRecord& player = store.PlayerList[store.PlayerCount + 1];
    ++store.PlayerCount;
    player = ClearedPlayerRecord();
    return player;
}

void InitGameRecords(RecordStore& store) {
    for (auto& field : store.GameRecords[1].fields)
        field.clear();
}

void InitStatsRecords(RecordStore& store) {
    auto& stats = store.StatsRecords[1];
    stats[StatsField::Player].clear();
    stats[StatsField::HostNumber].clear();
    // Here the three high-score dates become "0" as well, not the "0/0/0000" that
    // FillBlankStatsFields gives them.
    for (std::size_t field = 3; field <= StatsRecord::FieldCount; ++field)
        stats[field] = "0";
}

StatsRecord& ClearNextStatsSlot(RecordStore& store) {
    const int next = store.StatsCount + 1;
    StatsRecord& stats = store.StatsRecords[next];
    // Assigning an empty record drops every field of an earlier one; with StatsCount 0, slot 1
    // then gets the start-up defaults, fields 3..107 at "0".
    stats = StatsRecord{};
    if (next == 1)
        InitStatsRecords(store);
    return stats;
}

void FillBlankStatsFields(RecordStore& store, int recordNumber) {
    auto& stats = store.StatsRecords[recordNumber];
    for (std::size_t field = 3; field <= StatsRecord::FieldCount; ++field) {
        // A field with text keeps it, so a stored count such as "12" is not zeroed; fields 1 and 2
        // are never touched.
        if (!IsBlank(stats[field]))
            continue;
        const bool date = field == StatsField::OHighScoreDate || field == StatsField::SHighScoreDate ||
                          field == StatsField::CHighScoreDate;
        stats[field] = date ? "0/0/0000" : "0";
    }
}

} // namespace mk
