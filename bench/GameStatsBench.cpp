// The game statistics at full tables, with the scans at their worst: 9999 statistics records, all
// qualified, whose players (999, all ACTIVE) tie every single-game title that no game record shows, and
// 9999 game records. Measured are the figures beside the literal reading, which scans the games
// backward for every tie and searches the roster for every record, and the real screen from its
// opening to its first paint.

#include <memory>

#include <benchmark/benchmark.h>

#include "OffscreenApplication.h"
#include "core/records/World.h"
#include "core/stats/GameStatsFigures.h"
#include "gui/stats/frmGameStats.h"
#include "gui/widgets/Screens.h"
#include "reference/GameStatsTables.h"
#include "reference/LiteralGameStats.h"

namespace mk {
namespace {

std::unique_ptr<World> WorstCaseWorld() {
    auto world = std::make_unique<World>();
    reference::FillWorstCaseTable(world->store);
    world->CurrentForm = "frmMain";
    return world;
}

void BM_GameStatsFigures(benchmark::State& state) {
    const auto world = WorstCaseWorld();
    for (auto _ : state)
        benchmark::DoNotOptimize(GameStatsFigures(world->store));
}
BENCHMARK(BM_GameStatsFigures)->Unit(benchmark::kMillisecond);

void BM_GameStatsLiteral(benchmark::State& state) {
    const auto world = WorstCaseWorld();
    for (auto _ : state)
        benchmark::DoNotOptimize(reference::LiteralGameStats(world->store));
}
BENCHMARK(BM_GameStatsLiteral)->Unit(benchmark::kMillisecond)->Iterations(1);

// The screen made, loaded, shown and painted, as the menu's option opens it.
void BM_GameStatsScreenOpenToFirstPaint(benchmark::State& state) {
    bench::Application();
    const auto world = WorstCaseWorld();
    {
        Screens screens(*world);
        for (auto _ : state) {
            frmGameStats& screen = screens.show<frmGameStats>();
            screen.repaint();
            state.PauseTiming();
            screen.Unload();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_GameStatsScreenOpenToFirstPaint)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace mk
