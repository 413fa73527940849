// Loading a received shadow file at full tables (9999 game and statistics records, 999 players): the
// kind test, the checks and the scans of the stored games and of the roster, with the opponent the
// roster's last entry or not in it at all. The results file is loaded with the creator's own shadow
// file in his data folder, so its comparison is part of each load.

#include <QTemporaryDir>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "core/platform/Files.h"
#include "core/records/Words.h"
#include "core/shadow/ShadowReceive.h"
#include "core/shadow/ShadowTestFiles.h"
#include "core/util/Numbers.h"

namespace mk {
namespace {

// A full world seen from one installation: games by many players, none of them this duel.
std::unique_ptr<World> FullWorld(const std::string& hostNumber) {
    auto world = std::make_unique<World>();
    RecordStore& store = world->store;
    store.Vitals[VitalsField::HostNumber] = hostNumber;
    for (int i = 1; i <= PlayerCapacity; ++i) {
        PlayerRecord& player = store.PlayerList[i];
        player[PlayerField::Name] = "Plyr" + IntText(i);
        player[PlayerField::HomeHost] = hostNumber;
        player[PlayerField::Status] = PlayerStatus::Active;
        player[PlayerField::Password] = "pass" + IntText(i);
        player[PlayerField::QualityPts] = "0";
    }
    store.PlayerCount = PlayerCapacity;
    for (int i = 1; i <= GameCapacity; ++i) {
        GameRecord& game = store.GameRecords[i];
        game[GameField::Player] = "Plyr" + IntText(1 + i % PlayerCapacity);
        game[GameField::HostNumber] = hostNumber;
        game[GameField::Date] = IntText(1 + i % 12) + "/" + IntText(1 + i % 28) + "/2026";
        game[GameField::TimeStart] = "10:11:12";
        game[GameField::TimeEnd] = "10:30:00";
        game[GameField::TotalPts] = IntText(i % 450);
    }
    store.GameCount = GameCapacity;
    store.StatsCount = StatsCapacity;
    return world;
}

// The opponent as the roster's last entry, or out of it with a place left for him.
void PlaceOpponent(World& world, const std::string& name, const std::string& home, bool known) {
    RecordStore& store = world.store;
    PlayerRecord& last = store.PlayerList[PlayerCapacity];
    last[PlayerField::Name] = known ? name : "Plyr999";
    last[PlayerField::HomeHost] = known ? home : store.Vitals[VitalsField::HostNumber];
    store.PlayerCount = known ? PlayerCapacity : PlayerCapacity - 1;
}

void BM_LoadShadowOpponentFile(benchmark::State& state) {
    const bool known = state.range(0) != 0;
    auto world = FullWorld("7654321");
    world->GamePlayers[0] = {"Plyr1", "7654321"};
    world->GameType = GameKind::ShadowPlay;
    PlaceOpponent(*world, "Ann", "1234567", known);
    const std::string text = test::ShadowFileText(test::AnnsShadowGame());
    for (auto _ : state) {
        world->store.PlayerCount =
            known ? PlayerCapacity : PlayerCapacity - 1; // an added creator leaves again
        const ShadowLoad load = LoadShadowOpponent(*world, text);
        if (load.Verdict != ShadowVerdict::Accepted)
            state.SkipWithError("the shadow file was not taken");
        benchmark::DoNotOptimize(load);
    }
}
BENCHMARK(BM_LoadShadowOpponentFile)->ArgName("creatorLast")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_LoadResultsFile(benchmark::State& state) {
    const bool known = state.range(0) != 0;
    QTemporaryDir folder;
    auto world = FullWorld("1234567");
    world->store.ShadowFilePath = folder.path().toStdString() + "/ShadowOpponent.txt";
    WriteTextFile(world->store.ShadowFilePath, test::ShadowFileText(test::AnnsShadowGame()), false);
    world->store.PlayerList[1][PlayerField::Name] = "Ann";
    world->GamePlayers[0] = {"Ann", "1234567"};
    world->GameType = GameKind::ShadowPlayComplete;
    PlaceOpponent(*world, "Bob", "7654321", known);
    const std::string text = test::ResultsFileText({test::BobsResult(), test::AnnsResult()});
    for (auto _ : state) {
        world->store.PlayerCount =
            known ? PlayerCapacity : PlayerCapacity - 1; // an added opponent leaves again
        const ShadowLoad load = LoadShadowResults(*world, text);
        if (load.Verdict != ShadowVerdict::Accepted)
            state.SkipWithError("the results file was not taken");
        benchmark::DoNotOptimize(load);
    }
}
BENCHMARK(BM_LoadResultsFile)->ArgName("opponentLast")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace mk
