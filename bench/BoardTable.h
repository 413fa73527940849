#pragma once
// A gameboard on full tables for the benchmarks: 9999 statistics records, the game records asked for
// and, when asked, a roster; the board driven through its controls (offscreen, timers fired by hand).

#include <QApplication>
#include <QPushButton>
#include <memory>
#include <random>
#include <string>

#include "OffscreenApplication.h"

#include "AnsweredBoxes.h"
#include "core/platform/Messages.h"
#include "core/records/Init.h"
#include "core/records/World.h"
#include "gui/game/frmGameComplete.h"
#include "gui/game/frmGameboard.h"
#include "gui/widgets/FlexGrid.h"
#include "gui/widgets/FormTimer.h"
#include "gui/widgets/Screens.h"

namespace mk::bench {

inline std::string PlayerName(int number) {
    return "P" + std::to_string(number);
}

// Completed games of 60 players (the four seated ones among them), one statistics record for each
// of 9999 players, and the first rosterSize of them in the roster.
inline std::unique_ptr<World> FullWorld(int gameCount, int rosterSize = 0) {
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
    for (int i = 1; i <= rosterSize; ++i) {
        PlayerRecord& player = store.PlayerList[i];
        player[PlayerField::Name] = PlayerName(i);
        player[PlayerField::HomeHost] = "4242";
        player[PlayerField::Status] = "ACTIVE";
        player[PlayerField::Password] = "pw" + std::to_string(i);
    }
    store.PlayerCount = rosterSize;
    world->GameType = "Competition";
    world->NumberOfPlayers = "4";
    for (int seat = 0; seat < 4; ++seat)
        world->GamePlayers[static_cast<std::size_t>(seat)] = {PlayerName(seat + 1), "4242"};
    return world;
}

// A board on a full world, driven through its controls as a player drives it.
class Table {
  public:
    explicit Table(int gameCount, int rosterSize = 0)
        : world_(FullWorld(gameCount, rosterSize)), screens_(*world_) {
        Application();
    }
    ~Table() { CloseBoard(); }
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    World& world() { return *world_; }
    frmGameboard& board() { return *board_; }
    int messagesShown() const { return messages_.shown; }

    void OpenBoard() {
        world_->CurrentForm = "frmGameboard";
        board_ = &screens_.show<frmGameboard>();
    }
    // Makes the board's controls without loading it (the board loads only as the current screen);
    // its load can then be run by itself.
    frmGameboard& MakeBoard() {
        world_->CurrentForm = "frmMain";
        board_ = &screens_.get<frmGameboard>();
        world_->CurrentForm = "frmGameboard";
        return *board_;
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
    AnsweredBoxes messages_;
    frmGameboard* board_ = nullptr;
};

} // namespace mk::bench
