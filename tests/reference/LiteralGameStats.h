#pragma once
// The game statistics done the plain way, as the screen's load reads step by step: record by record,
// every value read from its text where it is used, the roster searched for each record, a backward
// scan of the game records for each single-game title that may change hands, and one pass over every
// record for each Stat Prominence rank. It makes the same choices as the figures: a record holding a
// value that is no number takes no part, a record without a roster entry is not ACTIVE, and the first
// record to raise a single-game title to a value holds it until a backed record takes it over.

#include "core/records/World.h"
#include "core/stats/GameStatsFigures.h"

namespace mk::reference {

GameStatsCaptions LiteralGameStats(const RecordStore& store);

} // namespace mk::reference
