#include "gui/app/frmMain.h"
#include "gui/app/frmShutdown.h"
#include "gui/game/GameboardFixture.h"

namespace mk::test {
namespace {

// Closing the board: refused while it is the current screen; a close that gets through during a
// game records it as abandoned and goes on at the main menu.
class Close : public GameboardTest {
  protected:
    std::string canceled(int player) const {
        return world->store.StatsRecords[player][StatsField::OGCanceled];
    }
    bool menuShown() const { return screens->find<frmMain>() && screens->find<frmMain>()->isVisible(); }
    // Help clicked again while it is still open leaves its key in CurrentForm: the close gets through.
    void closeWithHelpOpen() {
        world->CurrentForm = "frmCommonText-frmGameboard";
        board->close();
    }
};

TEST_F(Close, TheCloseBoxIsRefusedWhileTheBoardIsTheCurrentScreen) {
    open("Competition", {"Ann", "Bob"});
    turn("66666", "msfNumbers", 1);
    board->close();
    EXPECT_EQ(screens->find<frmGameboard>(), board);
    EXPECT_TRUE(board->isVisible());
    EXPECT_EQ(world->store.GameCount, 0);
    EXPECT_EQ(caption("lblPlayer"), "Bob");
}

TEST_F(Close, AnEarlyQuitRecordsTheUnfinishedGameCountsItCanceledAndReturnsToTheMenu) {
    for (int i = 0; i < 6; ++i)
        addGame("Cid", 10); // Ann's seats start from sums of other games: none of hers
    addGame("Ann", 7);
    open("Self-Challenge", {"Ann", "Ann"});
    turn("66666", "msfNumbers", 1);
    turn("55555", "msfNumbers", 2);
    turn("44444", "msfNumbers", 3); // round 2, seat 1
    clock.time = "13:50:00";
    closeWithHelpOpen();

    EXPECT_EQ(screens->find<frmGameboard>(), nullptr);
    EXPECT_TRUE(menuShown());
    EXPECT_EQ(world->CurrentForm, "frmMain");
    ASSERT_EQ(world->store.GameCount, 9);
    const GameRecord& first = world->store.GameRecords[8];
    const GameRecord& second = world->store.GameRecords[9];
    for (const GameRecord* record : {&first, &second}) {
        EXPECT_EQ((*record)[GameField::Player], "Ann");
        EXPECT_EQ((*record)[GameField::Type], "Self-Challenge");
        EXPECT_EQ((*record)[GameField::Completed], "no");
        EXPECT_EQ((*record)[GameField::TimeEnd], "13:50:00");
        EXPECT_EQ((*record)[GameField::Win], "0");
        EXPECT_EQ((*record)[GameField::Loss], "0");
        // The rounds not played keep the sums of the player's earlier completed games.
        EXPECT_EQ((*record)[GameField::RoundPts(3)], "21");
    }
    EXPECT_EQ(first[GameField::TotalPts], "50");
    EXPECT_EQ(first[GameField::RoundPts(1)], "30");
    EXPECT_EQ(first[GameField::RoundPts(2)], "50");
    EXPECT_EQ(second[GameField::RoundPts(1)], "25");
    EXPECT_EQ(second[GameField::RoundPts(2)], "14");
    // One cancellation per seat the player held; nobody else's.
    EXPECT_EQ(canceled(1), "2");
    EXPECT_EQ(canceled(2), "0");
    EXPECT_EQ(world->store.StatsRecords[1][StatsField::OGComplete], "0"); // nothing folded
}

TEST_F(Close, ARunTimeErrorWhileRecordingTheAbandonedGameTakesTheErrorExitOnce) {
    open("Competition", {"Ann", "Bob"});
    turn("66666", "msfNumbers", 1);
    world->store.StatsRecords[1][StatsField::OGCanceled] = "x"; // no number to count on
    int unloads = 0;
    QObject::connect(board, &Form::unloaded, [&] { ++unloads; });
    closeWithHelpOpen();
    EXPECT_EQ(unloads, 1);
    EXPECT_EQ(screens->find<frmGameboard>(), nullptr);
    EXPECT_EQ(world->CurrentForm, "frmShutdown-Error");
    EXPECT_NE(screens->find<frmShutdown>(), nullptr);
    EXPECT_FALSE(menuShown());
}

TEST_F(Close, ACloseThatGetsThroughRecordsNothingForPracticeOrAfterTheEnd) {
    open("Practice", {"Ann", "Bob"});
    turn("66666", "msfNumbers", 1);
    closeWithHelpOpen();
    EXPECT_EQ(world->store.GameCount, 0);
    EXPECT_EQ(canceled(1), "0");
    EXPECT_TRUE(menuShown());

    open("Competition", {"Ann", "Bob"});
    for (int round = 1; round <= 12; ++round) {
        roll("12345");
        choose(round <= 6 ? "msfNumbers" : "msfBlackjack", (round - 1) % 6 + 1);
        cashOut();
        roll("12345");
        choose(round <= 6 ? "msfNumbers" : "msfBlackjack", (round - 1) % 6 + 1);
        cashOut();
    }
    ASSERT_EQ(world->store.GameCount, 2);
    closeWithHelpOpen();
    EXPECT_EQ(world->store.GameCount, 2);
    EXPECT_EQ(world->store.GameRecords[1][GameField::Completed], "yes");
    EXPECT_EQ(canceled(1), "0");
    EXPECT_EQ(screens->find<frmGameboard>(), nullptr);
}

TEST_F(Close, ADamagedGameRecordSendsTheBoardToTheErrorExit) {
    addGame("Ann", 10);
    world->store.GameRecords[1][GameField::RoundPts(4)] = "forty";
    open("Competition", {"Ann", "Bob"});
    EXPECT_EQ(world->CurrentForm, "frmShutdown-Error");
    EXPECT_NE(screens->find<frmShutdown>(), nullptr);
    EXPECT_EQ(screens->find<frmGameboard>(), nullptr);
    EXPECT_FALSE(menuShown());
    EXPECT_EQ(world->store.GameCount, 1);
    EXPECT_EQ(canceled(1), "0");
}

} // namespace
} // namespace mk::test
