#pragma once
// The seats of the game in hand (CurrentGame rows) and what becomes of them: their reset and seating
// at a game start, the game records appended at the end, and the memory of the last setup.

#include <string>
#include <vector>

#include "core/records/World.h"

namespace mk {

// The seats in play, from NumberOfPlayers; anything but 1 to 4 is a run-time error.
int SeatCount(const World& world);

// The players of the seats in play (GamePlayers), seat 1 first.
std::vector<std::string> SeatedPlayers(const World& world);

// Every row: names, type, host and times blank, Completed "no", the points "0", RankAtTime blank,
// the round scores "0". The personal averages are left as they are.
void ResetCurrentGame(World& world);

// The seats in play get their player and host from GamePlayers, the game type, today's date and the
// start time. In a "Shadow-Play" game seat 2 is the recorded creator and keeps the recorded times.
void SeatPlayers(World& world, const std::string& startTime);

// Appends one game record per seat, in seat order, with Completed, the end time and win or loss.
// A seat wins a competition with a total strictly above every other seat's. A full table is a
// run-time error before anything of that seat is appended.
void RecordGameResults(World& world, bool gameOver);

// An abandoned game: OGCanceled of each seat's statistics record goes up by one per seat.
void CountCanceledGames(World& world);

// The memory settings keep the game type, the number of players and the four seats' players.
void RememberSetup(World& world);

} // namespace mk
