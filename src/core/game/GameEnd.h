#pragma once
// What the end of a game played on this board leaves behind: each seat's rank among the recorded
// games, the setup remembered for the next game, and (for every type but practice) one game record
// per seat folded into the players' statistics.

#include "core/game/GameState.h"
#include "core/records/World.h"

namespace mk {

// The game has ended at this computer: each seat in play gets its rank at the end among the completed
// games (RankAtTime), and the memory settings keep the game type, the number of players and the seats.
void CloseGame(World& world, const GameState& game);

// Records the game: a "Shadow-Play" game is recorded as a competition of its two seats; every type
// but "Practice" appends one game record per seat and folds the seats into their statistics, ranking
// after. Not for a "Shadow-Create" game, whose record travels to the opponent instead.
void RecordPlayedGame(World& world, const GameState& game);

// The game was left before its end (the board closed, the session ended): every type but "Practice"
// appends one game record per seat, not completed, and counts a cancelled game for each seat. A game
// already over is left as its end recorded it.
void RecordAbandonedGame(World& world, const GameState& game);

// A duel completed at this computer: CurrentGame row 2 is its creator, who sits here, and row 1 the
// player who played it elsewhere. The creator wins with the greater total and loses a tie.
bool CreatorWinsDuel(const World& world);

} // namespace mk
