// The exchange's commits at full tables: 9999 statistics records, every one qualified; 999 players;
// game records as each case says. Each run commits into a fresh copy of the same world.

#include <memory>
#include <random>
#include <string>

#include <benchmark/benchmark.h>

#include "core/exchange/ExchangeCommit.h"
#include "core/exchange/ExchangeFile.h"
#include "core/records/Init.h"
#include "core/records/Words.h"
#include "core/records/World.h"
#include "core/stats/StatisticsEngine.h"
#include "core/util/Numbers.h"

namespace mk {
namespace {

const std::string Host = "4711";

std::string PlayerName(int number) {
    return "Plyr" + std::to_string(number);
}

// A game as play leaves it: line scores within what the dice allow, totals their sums.
GameRecord Game(const std::string& player, int number, std::mt19937& random) {
    // Fields are filled in place on a fresh record; the line scores draw from the caller's
    // generator in a fixed order, so one seed always yields the same game.
    GameRecord game;
    game[GameField::Player] = player;
    game[GameField::Type] = random() % 2 ? GameKind::Competition : GameKind::SelfChallenge;
    game[GameField::HostNumber] = Host;
    // The date and start time follow the game's number alone: number 13 gives 2/14/2026 and a
    // start of 11:23:00.
    game[GameField::Date] = std::to_string(1 + number % 12) + "/" + std::to_string(1 + number % 28) + "/2026";
    game[GameField::TimeStart] =
        std::to_string(10 + number % 12) + ":" + std::to_string(10 + number % 50) + ":00";
    // The end time is the bare number, so no two games built with different numbers share every
    // field.
    game[GameField::TimeEnd] = std::to_string(number);
    game[GameField::Completed] = "yes";
    game[GameField::Win] = std::to_string(random() % 2);
    game[GameField::Loss] = "0";
    int left = 0, right = 0;
    for (int line = 0; line < 6; ++line) {
        const int score = static_cast<int>((6 - line) * (random() % 6));
        game[GameField::SixPts + static_cast<std::size_t>(line)] = std::to_string(score);
        left += score;
        const int kind = static_cast<int>(random() % 41);
        game[GameField::FiveKindPts + static_cast<std::size_t>(line)] = std::to_string(kind);
        right += kind;
    }
    game[GameField::LTotalPts] = std::to_string(left);
    game[GameField::RTotalPts] = std::to_string(right);
    game[GameField::TotalPts] = std::to_string(left + right);
    game[GameField::RankAtTime] = std::to_string(1 + random() % 9000);
    for (int round = 1; round <= 12; ++round)
        game[GameField::RoundPts(round)] = std::to_string(round * (left + right) / 12);
    return game;
}

// A statistics record of 10 to 1009 completed games, so that it qualifies and competes everywhere.
void FillStats(StatsRecord& stats, const std::string& player, double games, std::mt19937& random) {
    stats[StatsField::Player] = player;
    stats[StatsField::HostNumber] = Host;
    stats[StatsField::OGComplete] = NumText(games);
    for (int line = 0; line < StatsField::LineCount; ++line) {
        const double sum = games * static_cast<double>(1 + random() % 40);
        stats[StatsField::Sum(line)] = NumText(sum);
        stats[StatsField::Avg(line)] = NumText(sum / games);
        stats[StatsField::High(line)] = NumText(static_cast<double>(1 + random() % 50));
    }
    const double total = games * static_cast<double>(150 + random() % 150);
    stats[StatsField::OTotalPtsSum] = NumText(total);
    stats[StatsField::OPointAvg] = NumText(total / games);
    stats[StatsField::OHighScore] = NumText(static_cast<double>(250 + random() % 100));
    stats[StatsField::ORnkSum] = NumText(games * static_cast<double>(1 + random() % 9000));
    stats[StatsField::ORnkAvg] = NumText(Val(stats[StatsField::ORnkSum]) / games);
    // Games are at least 10, so the modulus is at least 9 and never zero; competition games fall
    // in 1 to games-1, which leaves at least one self-challenge game.
    const double competition = 1 + static_cast<double>(random() % static_cast<unsigned>(games - 1));
    stats[StatsField::CGames] = NumText(competition);
    stats[StatsField::CPointSum] = NumText(competition * 200);
    stats[StatsField::CPointAvg] = "200";
    // Competition is at least 1, so the modulus is safe and the wins run from 1 up to the
    // competition games.
    stats[StatsField::CRecWins] =
        NumText(1 + static_cast<double>(random() % static_cast<unsigned>(competition)));
    stats[StatsField::CHighScore] = NumText(static_cast<double>(250 + random() % 100));
    stats[StatsField::SGames] = NumText(games - competition);
    stats[StatsField::SPointSum] = NumText((games - competition) * 210);
    stats[StatsField::SPointAvg] = "210";
    stats[StatsField::SHighScore] = NumText(static_cast<double>(250 + random() % 100));
}

// 999 "ACTIVE" players of the host; 9999 statistics records, the first 999 theirs; the given number
// of stored games, spread over the players. Ranked once, as a table is that was saved after play.
std::unique_ptr<World> FullWorld(int games, std::mt19937& random) {
    auto world = std::make_unique<World>();
    RecordStore& store = world->store;
    InitVitals(store);
    store.Vitals[VitalsField::HostNumber] = "99";
    InitPlayerList(store);
    for (int p = 1; p <= PlayerCapacity; ++p) {
        PlayerRecord& player = store.PlayerList[p];
        player[PlayerField::Name] = PlayerName(p);
        player[PlayerField::HomeHost] = Host;
        player[PlayerField::Status] = PlayerStatus::Active;
        player[PlayerField::Password] = "pw" + std::to_string(p);
    }
    store.PlayerCount = PlayerCapacity;
    for (int s = 1; s <= StatsCapacity; ++s) {
        // Records beyond the roster's size get "Far" names that no roster player holds; each
        // record gets 10 to 1009 completed games.
        FillStats(store.StatsRecords[s], s <= PlayerCapacity ? PlayerName(s) : "Far" + std::to_string(s),
                  static_cast<double>(10 + random() % 1000), random);
        FillBlankStatsFields(store, s);
    }
    store.StatsCount = StatsCapacity;
    for (int g = 1; g <= games; ++g)
        store.GameRecords[g] = Game(PlayerName(1 + static_cast<int>(random() % PlayerCapacity)), g, random);
    store.GameCount = games;
    // The ranking runs once here, so the base world arrives ranked before any benchmark copies it.
    UpdateStatistics(*world, FoldMode::JustRank);
    return world;
}

// The password matches the "pw" plus number that FullWorld gives the same roster player, and the
// host is the one every roster player has.
LoadedRosterFields Sender(int player) {
    LoadedRosterFields sender;
    sender[1] = "pw" + std::to_string(player);
    sender[5] = Host;
    return sender;
}

// Commits into a fresh copy of the world each run; with warm, the copy has been ranked before, as in
// a run that has played or committed before; without, the commit makes the run's first ranking.
void Commit(benchmark::State& state, const World& base, const LoadedRecords& loaded, bool warm,
            const std::string& expectedTitle) {
    std::string title;
    for (auto _ : state) {
        // Timing pauses for the copy and the warm ranking, so each run times only the commit
        // itself.
        state.PauseTiming();
        auto world = std::make_unique<World>(base);
        if (warm)
            UpdateStatistics(*world, FoldMode::JustRank);
        state.ResumeTiming();
        title = CommitLoadedRecords(*world, loaded, EverybodyChoice, {}).Title;
        // The copy is destroyed with timing paused as well, so freeing the tables adds nothing to
        // the measurement.
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    // Only the last run's title is compared, after the loop; a mismatching title marks the whole
    // benchmark as failed.
    if (title != expectedTitle)
        state.SkipWithError(("the commit said " + title).c_str());
}

void BM_GameCommitOf999NewGamesInto9000(benchmark::State& state) {
    // Each benchmark seeds its own generator, so its world and its loaded records are the same in
    // every process.
    std::mt19937 random(1);
    const auto base = FullWorld(9000, random);
    LoadedRecords loaded{ExchangeKind::Game, {}, {}, {}};
    for (int g = 1; g <= PlayerCapacity; ++g) {
        // Senders are drawn from the roster at random, and the same player may send several games.
        const int player = 1 + static_cast<int>(random() % PlayerCapacity);
        // The loaded games are numbered from 20001, past the 1 to 9000 of the stored games, so
        // their end times are unlike any stored one.
        loaded.Games.push_back(Game(PlayerName(player), 20000 + g, random));
        loaded.GameRoster.push_back(Sender(player));
    }
    // The argument 1 or 0 becomes the warm flag, so each commit is measured both after a ranking
    // and as the first ranking.
    Commit(state, *base, loaded, state.range(0), "RECORDS SUCCESSFULLY ADDED!");
}
BENCHMARK(BM_GameCommitOf999NewGamesInto9000)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_GameCommitOf9999DuplicatesInto9998(benchmark::State& state) {
    std::mt19937 random(2);
    const auto base = FullWorld(9998, random);
    LoadedRecords loaded{ExchangeKind::Game, {}, {}, {}};
    for (int g = 1; g <= GameCapacity; ++g) {
        // Each loaded game is a stored one; the loads past the 9998th repeat the first game, so
        // nothing received is new and the commit must add none.
        const GameRecord& game = base->store.GameRecords[g <= 9998 ? g : 1];
        loaded.Games.push_back(game);
        loaded.GameRoster.push_back(Sender(1));
    }
    Commit(state, *base, loaded, true, "NO RECORDS ADDED!");
}
BENCHMARK(BM_GameCommitOf9999DuplicatesInto9998)->Unit(benchmark::kMillisecond);

// Every roster player's record received with more games; his stored games are deleted.
void BM_StatsCommitOf999Updates(benchmark::State& state) {
    std::mt19937 random(3);
    const auto base = FullWorld(GameCapacity, random);
    LoadedRecords loaded{ExchangeKind::Statistics, {}, {}, {}};
    for (int p = 1; p <= PlayerCapacity; ++p) {
        StatsRecord stats = base->store.StatsRecords[p];
        // The record is refilled with 1 to 5 more completed games than the stored one has, and
        // with fresh sums, averages and highs to match.
        FillStats(stats, PlayerName(p), Val(stats[StatsField::OGComplete]) + 1 + random() % 5, random);
        ExchangeStatsRecord& received = loaded.Stats.emplace_back();
        // Only the fields the exchange carries are copied, from 1 to the exchange record's field
        // count, each through its mapping to a statistics field.
        for (std::size_t k = 1; k <= ExchangeStatsRecord::FieldCount; ++k)
            received[k] = stats[ExchangeStatsField(k)];
    }
    Commit(state, *base, loaded, state.range(0), "RECORDS SUCCESSFULLY ADDED!");
}
BENCHMARK(BM_StatsCommitOf999Updates)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace mk
