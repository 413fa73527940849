#pragma once
// Whole-table services over the game records: their ranks by total, and the deletion of the games of
// the players on the removal list.

#include "core/records/World.h"

namespace mk {

// RankAtTime of every game record 1..GameCount := 1 + the number of records with a greater TotalPts.
void RankGamesByTotal(RecordStore& store);

// Removes every game record whose Player is one of RemovalNames 1..RemovalCount, keeping the order.
void DeleteGameRecordsOfPlayers(RecordStore& store);

} // namespace mk
