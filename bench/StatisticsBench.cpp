// The statistics engine at full tables: 9999 game records, 9999 statistics records, 999 players. The
// literal references that the tests check the engine against run on the same tables as baselines.

#include <algorithm>
#include <chrono>
#include <limits>
#include <memory>
#include <random>
#include <string>

#include <benchmark/benchmark.h>

#include "core/records/GameRecordServices.h"
#include "core/records/Init.h"
#include "core/records/World.h"
#include "core/stats/PlayerRanking.h"
#include "core/stats/StatisticsEngine.h"
#include "core/util/Numbers.h"
#include "reference/LiteralGameRecords.h"
#include "reference/LiteralRanking.h"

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

// Every statistics record full and of a player with 10 to 1509 completed games, so that every record
// takes part in every category; the first 999 belong to the roster's players, the others to players
// whose statistics came from elsewhere.
void FillStatsRecords(RecordStore& store, std::mt19937& random) {
    for (int i = 1; i <= StatsCapacity; ++i) {
        auto& stats = store.StatsRecords[i];
        stats[StatsField::Player] = i <= PlayerCapacity ? PlayerName(i) : "X" + std::to_string(i);
        stats[StatsField::HostNumber] = "4711";
        FillBlankStatsFields(store, i);
        const double games = 10 + random() % 1500;
        stats[StatsField::OGComplete] = NumText(games);
        for (int line = 0; line < StatsField::LineCount; ++line) {
            const double sum =
                games * static_cast<double>(random() % 60) + static_cast<double>(random() % 997);
            stats[StatsField::Sum(line)] = NumText(sum);
            stats[StatsField::Avg(line)] = NumText(sum / games);
            stats[StatsField::High(line)] = NumText(static_cast<double>(random() % 60));
        }
        const double total =
            games * static_cast<double>(150 + random() % 150) + static_cast<double>(random() % 997);
        stats[StatsField::OTotalPtsSum] = NumText(total);
        stats[StatsField::OPointAvg] = NumText(total / games);
        stats[StatsField::OHighScore] = NumText(static_cast<double>(250 + random() % 100));
        // Ranks at the time run from 1 to the 9999 stored games.
        stats[StatsField::ORnkAvg] = NumText(
            (games * static_cast<double>(1 + random() % 9998) + static_cast<double>(random() % 997)) / games);
        const double competition = static_cast<double>(random() % static_cast<unsigned>(games));
        stats[StatsField::CGames] = NumText(competition);
        stats[StatsField::CRecWins] = NumText(competition / 2);
        stats[StatsField::CPointAvg] = NumText(static_cast<double>(150 + random() % 150) + 1.0 / 3);
        stats[StatsField::CHighScore] = NumText(static_cast<double>(250 + random() % 100));
        stats[StatsField::SGames] = NumText(games - competition);
        stats[StatsField::SPointAvg] = NumText(static_cast<double>(150 + random() % 150) + 2.0 / 3);
        stats[StatsField::SHighScore] = NumText(static_cast<double>(250 + random() % 100));
    }
    store.StatsCount = StatsCapacity;
    for (int p = 1; p <= PlayerCapacity; ++p)
        store.PlayerList[p][PlayerField::Name] = PlayerName(p);
    store.PlayerCount = PlayerCapacity;
}

// One played game: each line within what its dice can score, the sheet totals and the grand total
// their sums.
template <class Row> void WriteGame(Row& row, const std::string& player, std::mt19937& random) {
    row[GameField::Player] = player;
    row[GameField::Type] = random() % 2 ? "Competition" : "Self-Challenge";
    row[GameField::HostNumber] = "4711";
    row[GameField::Date] = "12/12/2026";
    row[GameField::Completed] = "yes";
    row[GameField::Win] = "1";
    row[GameField::Loss] = "0";
    const auto upTo = [&random](unsigned most) { return static_cast<int>(random() % (most + 1)); };
    const int left[] = {6 * upTo(5), 5 * upTo(5), 4 * upTo(5), 3 * upTo(5), 2 * upTo(5), upTo(5)};
    const int right[] = {50 * upTo(1), upTo(30), 40 * upTo(1), 25 * upTo(1), upTo(30), 5 + upTo(25)};
    int leftTotal = 0, rightTotal = 0;
    for (int line = 0; line < 6; ++line) {
        row[GameField::SixPts + static_cast<std::size_t>(line)] = std::to_string(left[line]);
        row[GameField::FiveKindPts + static_cast<std::size_t>(line)] = std::to_string(right[line]);
        leftTotal += left[line];
        rightTotal += right[line];
    }
    row[GameField::LTotalPts] = std::to_string(leftTotal);
    row[GameField::RTotalPts] = std::to_string(rightTotal);
    row[GameField::TotalPts] = std::to_string(leftTotal + rightTotal);
    row[GameField::RankAtTime] = std::to_string(1 + random() % 9999);
}

std::unique_ptr<World> FullWorld(unsigned seed) {
    std::mt19937 random(seed);
    auto world = std::make_unique<World>();
    FillGameRecords(world->store, random);
    FillStatsRecords(world->store, random);
    return world;
}

void BM_GameboardFoldOfFourSeatsAndRanking(benchmark::State& state) {
    auto world = FullWorld(3);
    std::mt19937 random(4);
    world->NumberOfPlayers = "4";
    for (auto _ : state) {
        for (int seat = 1; seat <= 4; ++seat)
            WriteGame(world->CurrentGame[static_cast<std::size_t>(seat)], PlayerName(seat * 200), random);
        UpdateStatistics(*world, "GAMEBOARD");
    }
}
BENCHMARK(BM_GameboardFoldOfFourSeatsAndRanking)->Unit(benchmark::kMillisecond);

// A ranking of the same table again: every text is compared with the one ranked before.
void BM_JustRank(benchmark::State& state) {
    auto world = FullWorld(5);
    for (auto _ : state)
        UpdateStatistics(*world, "JUST-RANK");
}
BENCHMARK(BM_JustRank)->Unit(benchmark::kMillisecond);

// The first ranking of a table (of a run, or after the whole table was loaded or replaced), with
// nothing kept from a ranking before: every value is read and every category sorted. The rank fields
// hold the table's ranks already, as in a table saved after a ranking.
void BM_JustRankOfANewTable(benchmark::State& state) {
    auto world = FullWorld(8);
    for (auto _ : state) {
        state.PauseTiming();
        world->RankingState = {};
        state.ResumeTiming();
        UpdateStatistics(*world, "JUST-RANK");
    }
}
BENCHMARK(BM_JustRankOfANewTable)->Unit(benchmark::kMillisecond);

// A table as the literal ranking finds it each time: nothing kept from a ranking before and no rank
// in any rank field, so that every rank is written.
void MakeNew(World& world) {
    world.RankingState = {};
    for (int i = 1; i <= StatsCapacity; ++i)
        for (const std::size_t field : RankFields)
            world.store.StatsRecords[i][field] = "-";
}

// The engine's ranking of a new full table: the same work as the literal ranking's below.
void BM_RankingOfAFullTable_Engine(benchmark::State& state) {
    auto world = FullWorld(8);
    for (auto _ : state) {
        state.PauseTiming();
        MakeNew(*world);
        state.ResumeTiming();
        UpdateStatistics(*world, "JUST-RANK");
    }
}
BENCHMARK(BM_RankingOfAFullTable_Engine)->Unit(benchmark::kMillisecond);

using SteadyClock = std::chrono::steady_clock;

template <class Work> double SecondsOf(Work work) {
    const auto start = SteadyClock::now();
    work();
    return std::chrono::duration<double>(SteadyClock::now() - start).count();
}

// Times the literal reference once (a full table takes it a while) and the engine on the same table
// (the best of three), and reports how many times faster the engine is, once both gave the same
// table; prepare makes the table new for each run.
template <class Prepare, class Literal, class Engine>
void CompareWithLiteral(benchmark::State& state, World& literal, World& engine, Prepare prepare,
                        Literal rankLiterally, Engine rankByEngine) {
    double literalSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        prepare(literal);
        state.ResumeTiming();
        literalSeconds += SecondsOf([&] { rankLiterally(literal.store); });
    }
    double engineSeconds = std::numeric_limits<double>::infinity();
    for (int run = 0; run < 3; ++run) {
        prepare(engine);
        engineSeconds = std::min(engineSeconds, SecondsOf([&] { rankByEngine(engine); }));
    }
    const auto& a = literal.store;
    const auto& b = engine.store;
    for (int i = 1; i <= StatsCapacity; ++i)
        if (a.StatsRecords[i].fields != b.StatsRecords[i].fields)
            return state.SkipWithError("the engine's statistics records differ from the literal ones");
    for (int i = 1; i <= GameCapacity; ++i)
        if (a.GameRecords[i].fields != b.GameRecords[i].fields)
            return state.SkipWithError("the engine's game records differ from the literal ones");
    for (int p = 1; p <= PlayerCapacity; ++p)
        if (a.PlayerList[p].fields != b.PlayerList[p].fields)
            return state.SkipWithError("the engine's players differ from the literal ones");
    state.counters["engine_speedup"] =
        literalSeconds / static_cast<double>(state.iterations()) / engineSeconds;
}

// The ranking as its rule reads: one pass over every record for each rank handed out.
void BM_RankingOfAFullTable_Literal(benchmark::State& state) {
    auto literal = FullWorld(8);
    auto engine = FullWorld(8);
    CompareWithLiteral(state, *literal, *engine, MakeNew, reference::LiteralRankPlayers,
                       [](World& world) { UpdateStatistics(world, "JUST-RANK"); });
}
BENCHMARK(BM_RankingOfAFullTable_Literal)->Unit(benchmark::kSecond)->Iterations(1);

// What an exchange commit of 999 received games does: one fold and ranking per game.
void BM_UpDownOthers999Folds(benchmark::State& state) {
    auto world = FullWorld(6);
    std::mt19937 random(7);
    for (int game = 1; game <= PlayerCapacity; ++game)
        WriteGame(world->store.GameRecords[game], PlayerName(1 + static_cast<int>(random() % 999)), random);
    for (auto _ : state)
        for (int game = 1; game <= PlayerCapacity; ++game) {
            world->GameToFold = game;
            UpdateStatistics(*world, "UPDOWNOTHERS");
        }
}
BENCHMARK(BM_UpDownOthers999Folds)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_RankGamesByTotal(benchmark::State& state) {
    std::mt19937 random(1);
    auto store = std::make_unique<RecordStore>();
    FillGameRecords(*store, random);
    for (auto _ : state)
        RankGamesByTotal(*store);
}
BENCHMARK(BM_RankGamesByTotal)->Unit(benchmark::kMillisecond);

// Game ranks as their rule reads: for each game, every game with a greater total counted.
void BM_RankGamesByTotal_Literal(benchmark::State& state) {
    auto literal = FullWorld(1);
    auto engine = FullWorld(1);
    CompareWithLiteral(
        state, *literal, *engine, [](World&) {}, reference::LiteralRankGamesByTotal,
        [](World& world) { RankGamesByTotal(world.store); });
}
BENCHMARK(BM_RankGamesByTotal_Literal)->Unit(benchmark::kSecond)->Iterations(1);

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
