#pragma once
// The statistics engine: folds recorded games into the players' statistics records, ranks the
// qualified players, and sets experience levels (the game records' own ranks and deletion are the records'
// services). Plain code over the tables; screens call it.

#include <string>

#include "core/records/World.h"

namespace mk {

// mode "GAMEBOARD": fold every seat of CurrentGame; "UPDOWNOTHERS": fold game record GameToFold;
// "JUST-RANK": the ranking pass alone. A fold of a completed game is followed by a ranking pass.
// Bad data in a compared or summed field is a RunTimeError for the caller's error exit.
void UpdateStatistics(World& world, const std::string& mode);

} // namespace mk
