// The exchange file at full tables: everybody's games saved (9999 game records of 999 active players)
// and that file loaded, with the progress captions counted as the screen would receive them.

#include <memory>
#include <random>
#include <string>

#include <benchmark/benchmark.h>

#include "core/exchange/ExchangeFile.h"
#include "core/records/Words.h"

namespace mk {
namespace {

// A name with a blank inside, as a roster may hold and another computer takes ("Player 999" would be
// longer than a name may be).
std::string Name(int number) {
    // "Plr " plus a number stays short enough for the numbers up to 999 used here.
    return "Plr " + std::to_string(number);
}

// 999 active players and 9999 completed games, their fields as play leaves them.
std::unique_ptr<RecordStore> FullStore() {
    // The fixed seed makes every call build the same store, so the load benchmark's file matches
    // the one the save benchmark writes.
    std::mt19937 random(7);
    auto store = std::make_unique<RecordStore>();
    for (int number = 1; number <= PlayerCapacity; ++number) {
        PlayerRecord& player = store->PlayerList[number];
        player[PlayerField::Name] = Name(number);
        // Each player's home host is a random seven-digit number, 1000000 to 9999999.
        player[PlayerField::HomeHost] = std::to_string(1000000 + random() % 9000000);
        player[PlayerField::HostName] = "Den-PC";
        player[PlayerField::Status] = PlayerStatus::Active;
        player[PlayerField::StartDate] = "1/2/2026";
        player[PlayerField::Experience] = "Veteran";
        player[PlayerField::Skill] = "Unknown";
        player[PlayerField::Password] = "pw#" + std::to_string(10000 + random() % 90000);
        player[PlayerField::QualityPts] = "0";
    }
    store->PlayerCount = PlayerCapacity;
    for (int number = 1; number <= GameCapacity; ++number) {
        GameRecord& game = store->GameRecords[number];
        game[GameField::Player] = Name(1 + static_cast<int>(random() % PlayerCapacity));
        game[GameField::Type] = number % 3 ? GameKind::Competition : GameKind::SelfChallenge;
        game[GameField::HostNumber] = "4711234";
        game[GameField::Date] =
            std::to_string(1 + random() % 12) + "/" + std::to_string(1 + random() % 28) + "/2026";
        game[GameField::TimeStart] = "13:45:07";
        game[GameField::TimeEnd] = "14:05:33";
        game[GameField::Completed] = "yes";
        game[GameField::Win] = number % 2 ? "1" : "0";
        game[GameField::Loss] = number % 2 ? "0" : "1";
        // Every score field from SixPts through TotalPts, totals included, gets its own 0 to 119,
        // so the totals here are not sums of the lines.
        for (std::size_t line = GameField::SixPts; line <= GameField::TotalPts; ++line)
            game[line] = std::to_string(random() % 120);
        game[GameField::RankAtTime] = std::to_string(1 + random() % GameCapacity);
        int running = 0;
        for (int round = 1; round <= 12; ++round) {
            running += static_cast<int>(random() % 40);
            game[GameField::RoundPts(round)] = std::to_string(running);
        }
    }
    store->GameCount = GameCapacity;
    return store;
}

// The lambdas capture this, so the progress they make must not outlive the counter it came from.
struct CountedProgress {
    int waitLabelShows = 0;
    int captions = 0;
    ExchangeProgress progress() {
        return {[this] { ++waitLabelShows; }, [this](const std::string&) { ++captions; }};
    }
};

void BM_SaveEverybodysGames(benchmark::State& state) {
    const auto store = FullStore();
    CountedProgress counted;
    const ExchangeProgress progress = counted.progress();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const auto encoded = EncodeExchangeFile(*store, ExchangeKind::Game, EverybodyChoice, progress);
        // A failed encoding counts as 0 bytes instead of dereferencing nothing.
        bytes = encoded ? encoded->size() : 0;
        benchmark::DoNotOptimize(encoded);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    // Captions pile up over every run, so dividing by the iteration count gives the number per
    // save.
    state.counters["captions"] =
        static_cast<double>(counted.captions) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SaveEverybodysGames)->Unit(benchmark::kMillisecond);

void BM_LoadEverybodysGames(benchmark::State& state) {
    // The file is encoded once before timing, and without progress callbacks, so the loop times
    // only the reading.
    const std::string file = *EncodeExchangeFile(*FullStore(), ExchangeKind::Game, EverybodyChoice, {});
    CountedProgress counted;
    const ExchangeProgress progress = counted.progress();
    std::size_t records = 0;
    for (auto _ : state) {
        const ExchangeLoad load = ReadExchangeFile(file, progress);
        records = load.Records.Games.size();
        benchmark::DoNotOptimize(load);
    }
    // Only the last run's count is checked; a load short of every saved game fails the benchmark.
    if (records != GameCapacity)
        state.SkipWithError("the saved file did not load whole");
    state.counters["records"] = static_cast<double>(records);
}
BENCHMARK(BM_LoadEverybodysGames)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace mk
