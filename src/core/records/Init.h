#pragma once
// Resetting the tables and single records, and completing a statistics record before it is stored.

#include "core/records/World.h"

namespace mk {

// Vitals to their defaults; HostName and LastStatsPlayer keep their values.
void InitVitals(RecordStore& store);
// Memory fields 1..17 empty, RecentEmailSlot "0".
void InitMemorySettings(RecordStore& store);
// Every player record: fields 1..8 empty, QualityPts "0"; PlayerCount unchanged.
void InitPlayerList(RecordStore& store);
// Game record 1 emptied (no other record, not GameCount).
void InitGameRecords(RecordStore& store);
// Statistics record 1: Player and HostNumber empty, fields 3..107 "0"; StatsCount unchanged.
void InitStatsRecords(RecordStore& store);

// A roster slot as the start-up reset leaves it: every field empty but QualityPts "0".
PlayerRecord ClearedPlayerRecord();

// The next roster entry, as the start-up reset leaves a slot (nothing of an entry that stood there
// before), PlayerCount raised to it. The roster must have room.
PlayerRecord& AppendPlayer(RecordStore& store);

// The next statistics slot brought back to what it held at start-up (record 1 as InitStatsRecords
// leaves it, any other empty), so that a record made in it starts as one made in a never-used slot and
// keeps nothing of a record that stood there before the count was lowered; StatsCount unchanged. The
// table must have room: a full table has no next slot, and reaching for it is a run-time error.
StatsRecord& ClearNextStatsSlot(RecordStore& store);

// Fields 3..107 that are blank become "0", the three high-score dates "0/0/0000".
void FillBlankStatsFields(RecordStore& store, int recordNumber);

} // namespace mk
