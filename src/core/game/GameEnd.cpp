/*
 * Runs the steps at a game's end or abandonment, joining GameRows' writes to the seat rows with
 * ranking and the folding of statistics.
 */
#include "core/game/GameEnd.h"

#include "core/game/GameRows.h"
#include "core/game/PlayFigures.h"
#include "core/records/Words.h"
#include "core/stats/StatisticsEngine.h"
#include "core/util/Numbers.h"

namespace mk {

void CloseGame(World& world, const GameState& game) {
    for (int seat = 1; seat <= game.Seats(); ++seat)
        world.CurrentGame[static_cast<std::size_t>(seat)][GameField::RankAtTime] =
            OverallRankAtEnd(world, {seat, game.CurrentRound()});
    RememberSetup(world);
}

void RecordPlayedGame(World& world, const GameState& game) {
    // Only the seat rows' type changes to competition. world.GameType stays Shadow-Play, so
    // RecordGameResults still keeps seat 2's recorded times.
    if (world.GameType == GameKind::ShadowPlay)
        for (int seat = 1; seat <= 2; ++seat)
            world.CurrentGame[static_cast<std::size_t>(seat)][GameField::Type] = GameKind::Competition;
    if (world.GameType == GameKind::Practice)
        return;
    RecordGameResults(world, game.GameOver());
    UpdateStatistics(world, FoldMode::Gameboard);
}

void RecordAbandonedGame(World& world, const GameState& game) {
    // A game that is already over returns early, so its completed records are not appended again
    // as uncompleted.
    if (world.GameType == GameKind::Practice || game.GameOver())
        return;
    RecordGameResults(world, false);
    CountCanceledGames(world);
}

bool CreatorWinsDuel(const World& world) {
    return Val(world.CurrentGame[1][GameField::TotalPts]) < Val(world.CurrentGame[2][GameField::TotalPts]);
}

} // namespace mk
