#pragma once
// The figures the gameboard shows during play: the players' averages after each round and the ranks
// of the game in play among the recorded games. Only completed game records count.

#include <array>
#include <string>

#include "core/records/World.h"

namespace mk {

// Where the game in play stands.
struct PlayPosition {
    int CurrentPlayer = 1; // the seat on turn
    int CurrentRound = 1;  // 1 to 12
};

// The side panel's running sum and shown average after rounds 1 to 12 (entry 0 unused).
struct RoundAverage {
    std::string Sum = "0";
    std::string Avg = "0";
};
using RoundAverages = std::array<RoundAverage, 13>;

// Each seat's round scores become the sums over its player's completed games, and with six games or
// more its personal averages become those sums per game ("#0.000"); otherwise "n/a".
void CalculatePersonalAverages(World& world);

// The side panel's averages over every completed game, or the side-panel player's, shown with eleven
// games or more; otherwise "n/a".
void CalculateOverallAverage(const World& world, RoundAverages& averages);

// A rank as the board shows it during play: among the compared games and the seat's own entry, "7 out
// of 58".
std::string RankOutOf(int rank, int entries);

// The seat's rank after the last finished round among every completed game: "7 out of 58", or "n/a"
// in round 1 or with fewer than 5 games to compare.
std::string OverallRank(const World& world, const PlayPosition& at);
// The rank stored with the game at its end: the last round counts and every count of games ranks.
std::string OverallRankAtEnd(const World& world, const PlayPosition& at);
// Against the completed games of the seat's own player.
std::string PersonalRank(const World& world, const PlayPosition& at);
// The seat against the completed games of the side-panel player; empty for "Overall".
std::string ChoicePersonalRank(const World& world, const PlayPosition& at);

// The seats ranked by their totals (equal totals in seat order) into RankAtTime; the text shown for
// the seat on turn: its rank, "LAST" for the last place, "n/a" alone or in round 1.
std::string CurrentRank(World& world, const PlayPosition& at);

// The roll status of the turn.
std::string RollStatus(int rollNumber);

} // namespace mk
