// The shadow duels on the board at full tables: 9999 game and statistics records, 999 players in the
// roster, the creator last. Measured are the end of a "Shadow-Play" game without the send itself (no
// transport runs: the results are kept in the data folder), the display of a completed duel, and each of the
// shadow seat's timer steps with the board's refresh after it.

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <string>

#include <benchmark/benchmark.h>

#include "BoardTable.h"
#include "core/platform/Files.h"
#include "core/platform/Mailer.h"
#include "core/records/DataFiles.h"

namespace mk {
namespace {

using bench::PlayerName;
using bench::Table;

const int Players = PlayerCapacity;

// The creator's game: each turn three rolls, the dice changing between them, then the turn's line.
void RecordCreatorsGame(ShadowRecord& shadow) {
    static const char* const lines[12] = {"6s",        "5s",         "4s",          "3s",
                                          "2s",        "1s",         "5 of a kind", "4 of a kind",
                                          "Vok's Run", "Full House", "3 of a kind", "? chance"};
    static const char* const rolls[3] = {"12345", "12366", "66666"};
    for (int turn = 0; turn < 12; ++turn)
        for (int roll = 0; roll < 3; ++roll) {
            ShadowRoll& entry = shadow.Rolls[static_cast<std::size_t>(turn * 3 + roll + 1)];
            for (std::size_t die = 0; die < 5; ++die)
                entry.Die[die] = std::string(1, rolls[roll][die]);
            entry.Choice = roll == 2 ? lines[turn] : "";
        }
    shadow.ShadowRollCount = 36;
    shadow.CreatorName = PlayerName(Players);
    shadow.CreatorEmail = "creator@example.com";
}

void SeatDuel(World& world) {
    world.GameType = "Shadow-Play";
    world.NumberOfPlayers = "2";
    world.GamePlayers[0] = {PlayerName(1), "4242"};
    world.GamePlayers[1] = {PlayerName(Players), "77"};
    RecordCreatorsGame(world.store.Shadow);
}

FormTimer* Timer(frmGameboard& board, const char* name) {
    return board.findChild<FormTimer*>(name);
}

// Fires the shadow's timers until its turn has passed; the longest step of the kind asked for, in
// seconds (0 when none ran).
double ShadowTurn(frmGameboard& board, const std::string& measured) {
    double longest = 0;
    for (int guard = 0; guard < 40; ++guard) {
        const char* next = nullptr;
        for (const char* name : {"tmrRollDelay", "tmrDieStop", "tmrPickDelay", "tmrChooseDelay"})
            if (Timer(board, name)->isEnabled())
                next = name;
        if (!next)
            break;
        if (std::string(next) == "tmrDieStop")
            Timer(board, "tmrDieChange")->tick();
        QElapsedTimer clock;
        clock.start();
        Timer(board, next)->tick();
        if (measured == next)
            longest = std::max(longest, static_cast<double>(clock.nsecsElapsed()) / 1e9);
    }
    return longest;
}

// One step of each kind, in round 7 of a duel (the figures then have games of every round to compare).
void BM_ShadowTimerStep(benchmark::State& state, const std::string& step) {
    Table table(GameCapacity - 2, Players);
    SeatDuel(table.world());
    for (auto _ : state) {
        table.OpenBoard();
        for (int round = 1; round <= 6; ++round) {
            table.Roll();
            table.CashOut(round);
            ShadowTurn(table.board(), "");
        }
        table.Roll();
        table.CashOut(7);
        state.SetIterationTime(ShadowTurn(table.board(), step));
        table.CloseBoard();
    }
    if (table.messagesShown() || table.world().store.GameCount != GameCapacity - 2)
        state.SkipWithError("the game went astray");
}
const bool ShadowTimerStepsRegistered = [] {
    for (const char* step : {"tmrRollDelay", "tmrDieStop", "tmrPickDelay", "tmrChooseDelay"})
        benchmark::RegisterBenchmark(("BM_ShadowTimerStep/" + std::string(step)).c_str(), BM_ShadowTimerStep,
                                     std::string(step))
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(10);
    return true;
}();

// The shadow's last cash-out: ranks at the time, the two game records appended up to the full 9999,
// the fold and the ranking; the results file made, its mail attempted on a missing transport, and the
// file kept in the data folder for the player to send.
void BM_ShadowPlayGameEnd(benchmark::State& state) {
    const int before = GameCapacity - 2;
    Table table(before, Players);
    SeatDuel(table.world());
    // No transport to run, and the results file and the data folder on memory-backed storage where the
    // system has one: the send's own process and disk are left out.
    const MailTransport previous = SetMailTransport({"", {}, 1000});
    const QByteArray temporary = qgetenv("TMPDIR");
    if (QFileInfo(QStringLiteral("/dev/shm")).isWritable())
        qputenv("TMPDIR", "/dev/shm");
    const QTemporaryDir dataFolder;
    SetDataPaths(table.world().store, dataFolder.path().toStdString() + "/");
    for (auto _ : state) {
        state.PauseTiming();
        table.world().store.GameCount = before;
        RecordCreatorsGame(table.world().store.Shadow);
        table.OpenBoard();
        for (int round = 1; round <= 12; ++round) {
            table.Roll();
            table.CashOut(round);
            if (round < 12)
                ShadowTurn(table.board(), "");
        }
        // The shadow's last turn up to its cash-out.
        frmGameboard& board = table.board();
        while (!Timer(board, "tmrChooseDelay")->isEnabled()) {
            for (const char* name : {"tmrRollDelay", "tmrDieStop", "tmrPickDelay"})
                if (Timer(board, name)->isEnabled()) {
                    Timer(board, name)->tick();
                    break;
                }
        }
        state.ResumeTiming();
        Timer(board, "tmrChooseDelay")->tick();
        state.PauseTiming();
        if (table.world().store.GameCount != GameCapacity ||
            !FileExists(table.world().store.ShadowResultsFilePath))
            state.SkipWithError("the game was not recorded, or its results were not kept");
        table.CloseBoard();
        state.ResumeTiming();
    }
    SetMailTransport(previous);
    if (temporary.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", temporary);
    if (table.messagesShown())
        state.SkipWithError("the game went astray");
}
BENCHMARK(BM_ShadowPlayGameEnd)->Unit(benchmark::kMillisecond)->Iterations(10);

// The board's load on a duel completed elsewhere: the winner announced, both sheets shown, the two
// game records appended up to the full 9999, folded and ranked, the end-of-game dialog prepared. The
// board's controls are made beforehand, as for any game.
void BM_CompletedDuelDisplay(benchmark::State& state) {
    const int before = GameCapacity - 2;
    Table table(before, Players);
    World& world = table.world();
    world.GameType = "Shadow-Play-Complete";
    world.NumberOfPlayers = "2";
    for (int seat = 1; seat <= 2; ++seat) {
        CurrentGameRow& row = world.CurrentGame[static_cast<std::size_t>(seat)];
        row[GameField::Player] = PlayerName(seat == 1 ? 1 : Players);
        row[GameField::Type] = "Competition";
        row[GameField::HostNumber] = seat == 1 ? "77" : "4242";
        row[GameField::Date] = "12/1/2026";
        row[GameField::TimeStart] = "10:00:00";
        row[GameField::TimeEnd] = "10:30:00";
        for (std::size_t field = GameField::Win; field <= GameField::TotalPts; ++field)
            row[field] = "10";
        row[GameField::TotalPts] = seat == 1 ? "200" : "240";
        row[GameField::RankAtTime] = "3";
        for (int round = 1; round <= 12; ++round)
            row[GameField::RoundPts(round)] = std::to_string(20 * round);
    }
    int shown = 0;
    for (auto _ : state) {
        state.PauseTiming();
        world.store.GameCount = before;
        frmGameboard& board = table.MakeBoard();
        state.ResumeTiming();
        board.Form_Load();
        state.PauseTiming();
        if (world.store.GameCount != GameCapacity)
            state.SkipWithError("the duel was not recorded");
        table.CloseBoard();
        ++shown;
        state.ResumeTiming();
    }
    // The winner's box, once per display.
    if (table.messagesShown() != shown)
        state.SkipWithError("the display went astray");
}
BENCHMARK(BM_CompletedDuelDisplay)->Unit(benchmark::kMillisecond)->Iterations(15);

} // namespace
} // namespace mk
