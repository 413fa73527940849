// The statistics engine at full tables: 9999 game records, 9999 statistics records, 999 players.

#include <memory>
#include <random>
#include <string>

#include <benchmark/benchmark.h>

#include "records/World.h"
#include "stats/StatisticsEngine.h"

namespace mk {
namespace {

std::string PlayerName(int number) {
    return "P" + std::to_string(number);
}

// Every game record full; the first player holds every other game (half the table).
void FillGameRecords(RecordStore& store, std::mt19937& random) {
    for (int i = 1; i <= GameCapacity; ++i) {
        auto& game = store.GameRecords[i];
        game[GameField::Player] = i % 2 ? PlayerName(1) : PlayerName(2 + static_cast<int>(random() % 998));
        game[GameField::Type] = "Competition";
        game[GameField::Completed] = "yes";
        game[GameField::TotalPts] = std::to_string(80 + random() % 300);
        for (int round = 1; round <= 12; ++round)
            game[GameField::RoundPts(round)] = std::to_string(round * 20);
    }
    store.GameCount = GameCapacity;
}

void BM_RankGamesByTotal(benchmark::State& state) {
    std::mt19937 random(1);
    auto store = std::make_unique<RecordStore>();
    FillGameRecords(*store, random);
    for (auto _ : state)
        RankGamesByTotal(*store);
}
BENCHMARK(BM_RankGamesByTotal)->Unit(benchmark::kMillisecond);

void BM_DeleteGameRecordsOfPlayerWithHalfTheGames(benchmark::State& state) {
    std::mt19937 random(2);
    auto full = std::make_unique<RecordStore>();
    FillGameRecords(*full, random);
    auto store = std::make_unique<RecordStore>();
    store->RemovalNames[1] = PlayerName(1);
    store->RemovalCount = 1;
    for (auto _ : state) {
        state.PauseTiming();
        store->GameRecords = full->GameRecords;
        store->GameCount = full->GameCount;
        state.ResumeTiming();
        DeleteGameRecordsOfPlayers(*store);
    }
    if (store->GameCount != GameCapacity / 2)
        state.SkipWithError("the player's games were not all removed");
}
BENCHMARK(BM_DeleteGameRecordsOfPlayerWithHalfTheGames)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace mk
