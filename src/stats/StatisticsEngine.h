#pragma once
// The statistics engine: folds recorded games into the players' statistics records, ranks the
// qualified players, sets experience levels, ranks stored games by total and deletes the game records
// of listed players. Plain code over the tables; screens call it.

#include <string>

#include "records/World.h"

namespace mk {

// mode "GAMEBOARD": fold every seat of CurrentGame; "UPDOWNOTHERS": fold game record GameToFold;
// "JUST-RANK": the ranking pass alone. A fold of a completed game is followed by a ranking pass.
// Bad data in a compared or summed field is a RunTimeError for the caller's error exit.
void UpdateStatistics(World& world, const std::string& mode);

// RankAtTime of every game record 1..GameCount := 1 + the number of records with a greater TotalPts.
void RankGamesByTotal(RecordStore& store);

// Removes every game record whose Player is one of RemovalNames 1..RemovalCount, keeping the order.
void DeleteGameRecordsOfPlayers(RecordStore& store);

} // namespace mk
