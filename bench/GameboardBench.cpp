// The gameboard at full tables: 9999 game records and 9999 statistics records. A four-player
// competition runs on the real board (offscreen, timers fired by hand, the dice from the program's own
// random source); measured are the refresh after a roll or a cash-out, the start of a game (the board
// opening for it) and the game end with its records, fold and ranking.

#include <QApplication>
#include <QPushButton>
#include <memory>
#include <random>
#include <string>

#include <benchmark/benchmark.h>

#include "OffscreenApplication.h"

#include "core/platform/FormTimer.h"
#include "core/platform/Messages.h"
#include "core/records/Init.h"
#include "core/records/World.h"
#include "gui/game/frmGameComplete.h"
#include "gui/game/frmGameboard.h"
#include "gui/widgets/FlexGrid.h"
#include "gui/widgets/Screens.h"

namespace mk {
namespace {

using bench::Application;

// No box may wait for an answer here; a box shown means the game went astray.
class CountedMessages : public MessageHandler {
  public:
    MsgAnswer show(const std::string&, const std::string&, MsgIcon, MsgButtons) override {
        ++shown;
        return MsgAnswer::OK;
    }
    void beep() override {}
    int shown = 0;
};

std::string PlayerName(int number) {
    return "P" + std::to_string(number);
}

// Completed games of 60 players (the four seated ones among them), and one statistics record for
// each of 9999 players.
std::unique_ptr<World> FullWorld(int gameCount) {
    std::mt19937 random(7);
    auto world = std::make_unique<World>();
    RecordStore& store = world->store;
    InitVitals(store);
    InitMemorySettings(store);
    for (int i = 1; i <= gameCount; ++i) {
        GameRecord& game = store.GameRecords[i];
        game[GameField::Player] = PlayerName(1 + static_cast<int>(random() % 60));
        game[GameField::Type] = "Competition";
        game[GameField::Completed] = i % 10 ? "yes" : "no";
        int running = 0;
        for (int round = 1; round <= 12; ++round) {
            running += static_cast<int>(random() % 45);
            game[GameField::RoundPts(round)] = std::to_string(running);
        }
        game[GameField::TotalPts] = std::to_string(running);
    }
    store.GameCount = gameCount;
    for (int i = 1; i <= StatsCapacity; ++i) {
        store.StatsRecords[i][StatsField::Player] = PlayerName(i);
        store.StatsRecords[i][StatsField::HostNumber] = "4242";
        FillBlankStatsFields(store, i);
        store.StatsRecords[i][StatsField::OGComplete] = std::to_string(random() % 40);
    }
    store.StatsCount = StatsCapacity;
    world->GameType = "Competition";
    world->NumberOfPlayers = "4";
    for (int seat = 0; seat < 4; ++seat)
        world->GamePlayers[static_cast<std::size_t>(seat)] = {PlayerName(seat + 1), "4242"};
    return world;
}

// A board on a full world, driven through its controls as a player drives it.
class Table {
  public:
    explicit Table(int gameCount) : world_(FullWorld(gameCount)), screens_(*world_) {
        Application();
        previous_ = SetMessageHandler(&messages_);
    }
    ~Table() {
        CloseBoard();
        SetMessageHandler(previous_);
    }
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    World& world() { return *world_; }
    frmGameboard& board() { return *board_; }
    int messagesShown() const { return messages_.shown; }

    void OpenBoard() {
        world_->CurrentForm = "frmGameboard";
        board_ = &screens_.show<frmGameboard>();
    }
    // Leaves the board without recording anything, and the end-of-game dialog with it.
    void CloseBoard() {
        if (auto* dialog = screens_.find<frmGameComplete>())
            dialog->close();
        if (screens_.find<frmGameboard>()) {
            world_->CurrentForm = "frmShutdown-Error";
            board_->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // One roll with its shake and stop.
    void Roll() {
        board_->findChild<QPushButton*>("cmdRoll_1")->click();
        board_->findChild<FormTimer*>("tmrDieChange")->tick();
        board_->findChild<FormTimer*>("tmrDieStop")->tick();
    }
    // Chooses the line of the round (the upper sheet first, then the lower) and cashes out.
    void CashOut(int round) {
        FlexGrid* sheet = board_->findChild<FlexGrid*>(round <= 6 ? "msfNumbers" : "msfBlackjack");
        sheet->SetRow((round - 1) % 6 + 1);
        board_->findChild<QPushButton*>("cmdCashOut")->click();
    }
    // Every turn of the game up to the last seat's turn in round 12, rolled but not cashed out.
    void PlayToLastCashOut() {
        for (int round = 1; round <= 12; ++round)
            for (int seat = 1; seat <= 4; ++seat) {
                Roll();
                if (round < 12 || seat < 4)
                    CashOut(round);
            }
    }

  private:
    std::unique_ptr<World> world_;
    Screens screens_;
    CountedMessages messages_;
    MessageHandler* previous_ = nullptr;
    frmGameboard* board_ = nullptr;
};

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

} // namespace
} // namespace mk
