#pragma once
// Folding games into the players' statistics records: sums, averages, highs, hit counts, rank sums and
// the self-challenge and competition summaries.

#include "core/records/World.h"

namespace mk {

// Every seat of CurrentGame (rows 1..NumberOfPlayers) into every record that carries its player, or
// into a new record when none does. Every seat counts as a completed game.
void FoldCurrentGame(World& world);

// Game record GameToFold into the first record that carries its player, or into a new one. A game
// that was not completed only counts as cancelled. True when a ranking pass is to follow (the game
// was completed).
bool FoldGameRecord(World& world);

} // namespace mk
