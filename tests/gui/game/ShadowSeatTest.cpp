#include <string>
#include <vector>

#include "gui/game/ShadowBoardFixture.h"

namespace mk::test {
namespace {

using ShadowBoard = ShadowBoardTest;

TEST_F(ShadowBoard, TheShadowTimersTakeTheirWaitsFromTheVitals) {
    openDuel({{"66666", "6s"}});
    EXPECT_EQ(timer("tmrDieStop")->interval(), 2100);
    EXPECT_EQ(timer("tmrPickDelay")->interval(), 510);
    EXPECT_EQ(timer("tmrRollDelay")->interval(), 2520);
    EXPECT_EQ(timer("tmrChooseDelay")->interval(), 1530);
    EXPECT_TRUE(running().empty()); // nothing runs during the player's own turn
}

// Each recorded turn, step by step: the pause before each roll, the roll's stop with the recorded
// faces, one pick step per changed die (ending with one more step), and the pause before the cash-out.
TEST_F(ShadowBoard, EachRecordedTurnReplaysInTimerOrder) {
    struct Case {
        const char* name;
        std::vector<RecordedRoll> rolls;
        std::vector<Step> steps;
    } cases[] = {
        {"one roll",
         {{"66662", "4 of a kind"}},
         {{"tmrRollDelay", "", "", ""},
          {"tmrDieStop", "66662", "", "4 of a kind"},
          {"tmrChooseDelay", "", "", ""}}},
        {"two rolls, dice 2 and 4 changed",
         {{"12345", ""}, {"14365", "? chance"}},
         {{"tmrRollDelay", "", "", ""},
          {"tmrDieStop", "12345", "", ""},
          {"tmrPickDelay", "", ".x...", ""},
          {"tmrPickDelay", "", ".x.x.", ""},
          {"tmrPickDelay", "", ".x.x.", ""},
          {"tmrRollDelay", "", "", ""},
          {"tmrDieStop", "14365", "", "? chance"},
          {"tmrChooseDelay", "", "", ""}}},
        {"two rolls, the same faces again",
         {{"23456", ""}, {"23456", "Vok's Run"}},
         {{"tmrRollDelay", "", "", ""},
          {"tmrDieStop", "23456", "", ""},
          {"tmrPickDelay", "", "x....", ""},
          {"tmrRollDelay", "", "", ""},
          {"tmrDieStop", "23456", "", "Vok's Run"},
          {"tmrChooseDelay", "", "", ""}}},
        {"three rolls, only die 5 changed each time",
         {{"66661", ""}, {"66662", ""}, {"66666", "5 of a kind"}},
         {{"tmrRollDelay", "", "", ""},
          {"tmrDieStop", "66661", "", ""},
          {"tmrPickDelay", "", "....x", ""},
          {"tmrPickDelay", "", "....x", ""},
          {"tmrRollDelay", "", "", ""},
          {"tmrDieStop", "66662", "", ""},
          {"tmrPickDelay", "", "....x", ""},
          {"tmrPickDelay", "", "....x", ""},
          {"tmrRollDelay", "", "", ""},
          {"tmrDieStop", "66666", "", "5 of a kind"},
          {"tmrChooseDelay", "", "", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openDuel(c.rolls);
        turn("11111", "msfNumbers", 6);
        EXPECT_EQ(caption("lblPlayer"), "Cid");
        EXPECT_EQ(shadowTurn(), c.steps);
        // The turn is back with the player at this computer, as after any cash-out.
        EXPECT_EQ(caption("lblPlayer"), "Ann");
        EXPECT_EQ(caption("lblRound"), "2");
        EXPECT_EQ(caption("lblRollIndicator"), "ROLL DICE TO CONTINUE");
        EXPECT_TRUE(button("cmdRoll_1")->isEnabled());
        EXPECT_TRUE(button("cmdRoll_0")->isEnabled());
        EXPECT_EQ(cell("msfScore", 1, 2), world->CurrentGame[2][GameField::TotalPts]);
        world->CurrentForm = "frmMain";
        board->Unload();
    }
}

// A choice the seat cannot take is passed over without a word: the board goes on with the next turn.
TEST_F(ShadowBoard, ARecordedLineAlreadyTakenScoresNothingAndTheBoardGoesOn) {
    openDuel({{"66666", "6s"}, {"66666", "6s"}});
    turn("11111", "msfNumbers", 6);
    shadowTurn();
    turn("22222", "msfNumbers", 5);
    Messages().clear();
    EXPECT_EQ(shadowTurn().back().timer, "tmrChooseDelay");
    EXPECT_TRUE(Messages().shown.empty());
    EXPECT_EQ(cell("msfNumbers", 1, 2), "30");
    EXPECT_EQ(cell("msfScore", 1, 2), "30");
    EXPECT_EQ(world->CurrentGame[2][GameField::RoundPts(2)], "30");
    EXPECT_EQ(caption("lblPlayer"), "Ann");
    EXPECT_EQ(caption("lblRound"), "3");
    EXPECT_TRUE(button("cmdRoll_1")->isEnabled());
    EXPECT_EQ(caption("lblChoice"), "");
}

// A record that ends before the game does leaves the seat blank dice, which no pick can read: the
// error exit.
TEST_F(ShadowBoard, ARecordThatEndsBeforeTheGameTakesTheErrorExit) {
    openDuel({{"12345", "? chance"}});
    turn("11111", "msfNumbers", 6);
    shadowTurn();
    turn("22222", "msfNumbers", 5);
    shadowTurn();
    EXPECT_TRUE(board->IsUnloaded());
    EXPECT_EQ(world->CurrentForm, "frmShutdown-Error");
}

TEST_F(ShadowBoard, ClicksDuringTheShadowsTurnChangeNothing) {
    openDuel({{"12345", ""}, {"12366", "? chance"}});
    turn("11111", "msfNumbers", 6);
    timer("tmrRollDelay")->tick();
    timer("tmrDieChange")->tick();
    timer("tmrDieStop")->tick();
    ASSERT_TRUE(timer("tmrPickDelay")->isEnabled());
    for (int i = 1; i <= 5; ++i)
        pick(i);
    EXPECT_EQ(shownMarks(), ".....");
    for (const char* name : {"cmdRoll_1", "cmdCashOut"}) {
        button(name)->setEnabled(true);
        click(button(name));
        button(name)->setEnabled(false);
    }
    choose("msfBlackjack", 1);
    EXPECT_EQ(caption("lblStatus"), "First Roll out of Three");
    EXPECT_EQ(caption("lblChoice"), "");
    EXPECT_EQ(caption("lblPlayer"), "Cid");
    EXPECT_EQ(shadowTurn().back().choice, "");
    EXPECT_EQ(cell("msfBlackjack", 6, 2), "18");
}

} // namespace
} // namespace mk::test
