#pragma once
// The ranking pass done the plain way: one pass over every record for each rank handed out, values
// read from a table of texts each time, as a reference for the engine's sorted ranking.

#include "core/records/World.h"

namespace mk::reference {

// Ranks the qualified records in every category, then sets the experience levels.
void LiteralRankPlayers(RecordStore& store);

} // namespace mk::reference
