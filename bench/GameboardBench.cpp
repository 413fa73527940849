// The gameboard at full tables: 9999 game records and 9999 statistics records. A four-player
// competition runs on the real board (offscreen, timers fired by hand, the dice from the program's own
// random source); measured are the refresh after a roll or a cash-out, the start of a game (the board
// opening for it) and the game end with its records, fold and ranking; and the setup's check that a
// game's records and its players' statistics fit.

#include <benchmark/benchmark.h>

#include "BoardTable.h"
#include "core/game/GameStorage.h"

namespace mk {
namespace {

using bench::PlayerName;
using bench::Table;

void BM_BoardRefreshAfterARollOrCashOut(benchmark::State& state) {
    Table table(GameCapacity);
    table.OpenBoard();
    for (int round = 1; round <= 6; ++round)
        for (int seat = 1; seat <= 4; ++seat) {
            table.Roll();
            table.CashOut(round);
        }
    table.Roll(); // round 7: averages and every rank have games to compare
    // The side panel on one player adds his rank to the overall, current and personal ones.
    table.world().SidePanelPlayer = PlayerName(5);
    table.board().CalculateOverallAverage();
    for (auto _ : state)
        table.board().UpdateScreenInfo();
    if (table.messagesShown() || table.world().CurrentForm != "frmGameboard")
        state.SkipWithError("the game went astray");
}
BENCHMARK(BM_BoardRefreshAfterARollOrCashOut)->Unit(benchmark::kMillisecond);

void BM_GameStart(benchmark::State& state) {
    Table table(GameCapacity);
    for (auto _ : state) {
        table.OpenBoard();
        state.PauseTiming();
        table.CloseBoard();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GameStart)->Unit(benchmark::kMillisecond);

// The last cash-out of a four-player game: ranks at the time, four game records appended up to the
// full 9999, the fold of the four seats and the ranking of the players.
void BM_GameEnd(benchmark::State& state) {
    const int before = GameCapacity - 4;
    Table table(before);
    for (auto _ : state) {
        state.PauseTiming();
        table.world().store.GameCount = before;
        table.OpenBoard();
        table.PlayToLastCashOut();
        state.ResumeTiming();
        table.CashOut(12);
        state.PauseTiming();
        if (table.world().store.GameCount != GameCapacity)
            state.SkipWithError("the game was not recorded");
        table.CloseBoard();
        state.ResumeTiming();
    }
    if (table.messagesShown())
        state.SkipWithError("the game went astray");
}
BENCHMARK(BM_GameEnd)->Unit(benchmark::kMillisecond)->Iterations(15);

// "Let's Play!" for four players new to the statistics: every record is looked at for their names.
void BM_SetupRoomCheck(benchmark::State& state) {
    const std::unique_ptr<World> world = bench::FullWorld(GameCapacity - 4);
    world->store.StatsCount = StatsCapacity - 4;
    const std::vector<std::string> players = {"New1", "New2", "New3", "New4"};
    for (auto _ : state)
        benchmark::DoNotOptimize(NoRoomForGame(world->store, "Competition", 4, players));
    if (NoRoomForGame(world->store, "Competition", 4, players))
        state.SkipWithError("the game did not fit");
}
BENCHMARK(BM_SetupRoomCheck)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace mk
