#pragma once
// A perfect game: every line scored at the most it can score. Its figures, and those of a player who
// plays nothing else, are the widest the screens show of a game and of a player: three digits before
// the point where a line's most reaches them.

#include "core/records/RecordTypes.h"

namespace mk::test {

// The game's lines at their most, its total, and its running totals after each round as it scores
// its largest line first.
void MakePerfect(GameRecord& game);

// A player's statistics after perfect games only: every line's average and high at the line's most,
// every point average and high score at the most total.
void MakePerfect(StatsRecord& stats);

} // namespace mk::test
