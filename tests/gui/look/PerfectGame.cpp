#include "PerfectGame.h"

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "core/stats/GameStatsLines.h"
#include "core/util/Numbers.h"

namespace mk::test {
namespace {

// The most each line scores, in the order of the game statistics' lines: five of the face on each face
// line; five sixes on the kinds (with their 100, 70 and 30), 2-3-4-5-6 on the run (with 50), 6-6-6-5-5
// on the full house (with 20) and five sixes on the chance; each sheet's total the sum of its lines.
constexpr std::array<int, GameStatsLineCount> MostPoints = {30,  25,  20, 15, 10, 5,  105,
                                                            130, 100, 70, 48, 60, 30, 438};
constexpr std::size_t LeftTotal = 6, RightTotal = 13;
constexpr int MostTotal = MostPoints[LeftTotal] + MostPoints[RightTotal];

} // namespace

void MakePerfect(GameRecord& game) {
    std::vector<int> scored;
    for (std::size_t line = 0; line < MostPoints.size(); ++line) {
        game[GameStatsLines[line].score] = IntText(MostPoints[line]);
        if (line != LeftTotal && line != RightTotal)
            scored.push_back(MostPoints[line]);
    }
    game[GameField::TotalPts] = IntText(MostTotal);
    std::ranges::sort(scored, std::greater<>());
    int running = 0;
    for (int round = 1; round <= 12; ++round) {
        running += scored[static_cast<std::size_t>(round - 1)];
        game[GameField::RoundPts(round)] = IntText(running);
    }
}

void MakePerfect(StatsRecord& stats) {
    for (std::size_t line = 0; line < MostPoints.size(); ++line) {
        stats[GameStatsLines[line].average] = IntText(MostPoints[line]);
        stats[GameStatsLines[line].high] = IntText(MostPoints[line]);
    }
    for (const GameStatsGroup& group : GameStatsGroups) {
        stats[group.pointAvg] = IntText(MostTotal);
        stats[group.highScore] = IntText(MostTotal);
    }
}

} // namespace mk::test
