#pragma once
// The game-record services done the plain way, record by record, as a reference for the engine's
// one-pass versions.

#include "core/records/World.h"

namespace mk::reference {

// For each game, counts the games with a greater total.
void LiteralRankGamesByTotal(RecordStore& store);

// For each listed name, removes its records one at a time, moving every later record up by one.
void LiteralDeleteGameRecordsOfPlayers(RecordStore& store);

} // namespace mk::reference
