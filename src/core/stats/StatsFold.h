#pragma once
// Folding games into the players' statistics records: sums, averages, highs, hit counts, rank sums and
// the self-challenge and competition summaries.

#include "core/records/World.h"

namespace mk {

// Every seat of CurrentGame (rows 1..NumberOfPlayers) into every record that carries its player, or
// into a new record when none does. Every seat counts as a completed game.
void FoldCurrentGame(World& world);

// Whether the record fold takes a game record as completed (its Completed is "yes"): only then does
// it fold the scores, and a ranking pass follow.
bool FoldsAsCompleted(const GameRecord& game);

// Game record GameToFold into the first record that carries its player, or into a new one. A game
// that was not completed only counts as cancelled. True when a ranking pass is to follow (the game
// was completed).
bool FoldGameRecord(World& world);

// The same with the player's first record already found: its number, 0 when he has none.
bool FoldGameRecord(World& world, int firstRecord);

} // namespace mk
