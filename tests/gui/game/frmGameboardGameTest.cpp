/*
 * Drives whole games on the board through the fixture's turn helpers (roll, pick, typeDice,
 * choose, cashOut, or turn for all of them) and checks what reaches the store afterwards: game
 * records, per-player statistics and the remembered setup. Lines and BestDice give each round a
 * fixed line and hand, so every seat's running and final totals are known in advance. The Game
 * fixture adds whole-game play and a check of a freshly reset board. The tests cover the
 * end-of-game dialog's choices, the capacity checks on games and statistics, and the error exit.
 * HeldTimers checks that a screen opened over a finished board holds its end-of-game timer.
 */
#include "core/game/GameRows.h"
#include "core/util/Numbers.h"
#include "gui/app/frmMain.h"
#include "gui/game/GameboardFixture.h"
#include "gui/game/frmGameSettings.h"
#include "gui/game/frmGameboardChoice.h"

namespace mk::test {
namespace {

// Lines in playing order: the upper sheet's six rows, then the lower sheet's.
struct Line {
    const char* sheet;
    int row;
};
// Indexed by round minus one: rounds 1 to 6 fill rows 1 to 6 of msfNumbers, rounds 7 to 12 the
// same rows of msfBlackjack.
constexpr Line Lines[12] = {{"msfNumbers", 1},   {"msfNumbers", 2},   {"msfNumbers", 3},
                            {"msfNumbers", 4},   {"msfNumbers", 5},   {"msfNumbers", 6},
                            {"msfBlackjack", 1}, {"msfBlackjack", 2}, {"msfBlackjack", 3},
                            {"msfBlackjack", 4}, {"msfBlackjack", 5}, {"msfBlackjack", 6}};
// Dice of each round that score 30 25 20 15 10 5 | 130 95 70 48 51 30: 105 + 424 = 529.
constexpr const char* BestDice[12] = {"66666", "55555", "44444", "33333", "22222", "11111",
                                      "66666", "66661", "23456", "66655", "66612", "66666"};
// Entry i is the sum of the scores above through round i+1: round 6 ends the upper sheet at
// 30+25+20+15+10+5 = 105, and round 7 adds 130 for 235.
constexpr int BestRunning[12] = {30, 55, 75, 90, 100, 105, 235, 330, 400, 448, 499, 529};

class Game : public GameboardTest {
  protected:
    // Every seat takes the best hand of each round on that round's line.
    void playWholeGame(int seats) {
        // Seats take their turns inside each round, so every seat plays round r before any seat
        // plays round r+1, as the board hands the turn back to seat 1.
        for (int round = 1; round <= 12; ++round)
            for (int seat = 1; seat <= seats; ++seat)
                turn(BestDice[round - 1], Lines[round - 1].sheet, Lines[round - 1].row);
    }
    // Both helpers look the screen up and check it is visible, because a screen can still exist
    // while it is hidden.
    bool menuShown() const { return screens->find<frmMain>() && screens->find<frmMain>()->isVisible(); }
    bool setupShown() const {
        return screens->find<frmGameType>() && screens->find<frmGameType>()->isVisible();
    }
    // The board as a new game leaves it, for the player of seat 1.
    void expectNewGame(const std::string& player) {
        EXPECT_EQ(caption("lblRollIndicator"), "ROLL DICE TO BEGIN");
        EXPECT_EQ(caption("lblRound"), "1");
        EXPECT_EQ(caption("lblPlayer"), player);
        EXPECT_EQ(cell("msfNumbers", 1, 1), "");
        EXPECT_EQ(cell("msfScore", 1, 1), "");
        // Seat 1's row of CurrentGame must be reset as well, not just the captions.
        EXPECT_EQ(world->CurrentGame[1][GameField::TotalPts], "0");
        EXPECT_EQ(world->CurrentGame[1][GameField::Completed], "no");
        EXPECT_TRUE(button("cmdRoll_1")->isEnabled());
        EXPECT_FALSE(button("cmdCashOut")->isEnabled());
        EXPECT_FALSE(timer("tmrEndGame")->isEnabled());
        EXPECT_EQ(board->MousePointer(), PointerNormal);
    }
};

TEST_F(Game, FourPlayersPlayTwelveRoundsAndTheGameIsRecorded) {
    // The second argument is points per round, so the record ends at 12 times it: 45 gives 540.
    addGame("Eve", 45); // 540 after round 12: above every seat
    addGame("Eve", 45);
    addGame("Ann", 45);
    addGame("Eve", 40);       // 480
    // At 90 per round this 1080 would top every seat if it counted, so the ranks below prove that
    // unfinished games are skipped.
    addGame("Eve", 90, "no"); // unfinished: never compared
    const int before = world->store.GameCount;
    openSetup();
    // Four seats add four records, one per seat, in seat order.
    ASSERT_NE(playFromSetup("optGame_3", "optCom_4", {"Ann", "Bob", "Cid", "Dee"}), nullptr);
    EXPECT_EQ(world->CurrentForm, "frmGameboard");
    EXPECT_EQ(caption("lblType"), "Competition");
    EXPECT_EQ(caption("lblTotalPlayer"), "4");
    revealTypedDice();

    for (int round = 1; round <= 12; ++round) {
        const Line line = Lines[round - 1];
        const std::string best = BestDice[round - 1];
        // Only the last round's time matters: it becomes the TimeEnd of every record.
        if (round == 12)
            clock.time = "14:10:00";
        // Ann reaches five sixes in round 7 by rolling two dice again.
        if (round == 7) {
            roll("66612");
            pick(4);
            pick(5);
            roll("66");
            choose(line.sheet, line.row);
            cashOut();
        } else {
            turn(best, line.sheet, line.row);
        }
        // Bob types his dice in round 8.
        if (round == 8) {
            roll("11111");
            typeDice(best);
            choose(line.sheet, line.row);
            cashOut();
        } else {
            turn(best, line.sheet, line.row);
        }
        // Cid scores 5 instead of 30 in round 12: 529 - 30 + 5 = 504.
        turn(round == 12 ? "11111" : best, line.sheet, line.row); // Cid: 5 on "? chance"
        // Dee scores 0 instead of 130 in round 7: 529 - 130 = 399.
        turn(round == 7 ? "12345" : best, line.sheet, line.row);  // Dee: no five of a kind
        // After round 12 the board no longer advances, so the round and player captions are only
        // checked before that.
        if (round < 12) {
            EXPECT_EQ(caption("lblRound"), std::to_string(round + 1));
            EXPECT_EQ(caption("lblPlayer"), "Ann");
        }
    }

    EXPECT_EQ(caption("lblRollIndicator"), "GAME COMPLETE!");
    EXPECT_FALSE(label("lblRollIndicator")->isHidden());
    for (const char* name : {"cmdRoll_0", "cmdRoll_1", "cmdCashOut"})
        EXPECT_FALSE(button(name)->isEnabled()) << name;
    EXPECT_TRUE(timer("tmrEndGame")->isEnabled());
    // Together with the disabled buttons, the hourglass and the running tmrEndGame show the board
    // waiting before the dialog opens.
    EXPECT_EQ(board->MousePointer(), PointerHourglass);
    EXPECT_EQ(world->CurrentForm, "frmGameboard");

    ASSERT_EQ(world->store.GameCount, before + 4);
    const char* players[] = {"Ann", "Bob", "Cid", "Dee"};
    const char* totals[] = {"529", "529", "504", "399"};
    // Ranks compare only with earlier completed records: three 540s lie above 529 and 504, giving
    // 4, and the 480 also lies above 399, giving 5.
    const char* ranks[] = {"4", "4", "4", "5"};
    for (int seat = 1; seat <= 4; ++seat) {
        const GameRecord& record = world->store.GameRecords[before + seat];
        SCOPED_TRACE(players[seat - 1]);
        EXPECT_EQ(record[GameField::Player], players[seat - 1]);
        EXPECT_EQ(record[GameField::Type], "Competition");
        EXPECT_EQ(record[GameField::HostNumber], "4242");
        EXPECT_EQ(record[GameField::Date], "12/12/2026");
        EXPECT_EQ(record[GameField::TimeStart], "13:45:07");
        EXPECT_EQ(record[GameField::Completed], "yes");
        // Ann and Bob share the highest total: nobody wins.
        EXPECT_EQ(record[GameField::Win], "0");
        EXPECT_EQ(record[GameField::Loss], "1");
        EXPECT_EQ(record[GameField::TotalPts], totals[seat - 1]);
        // Every seat played the same upper sheet: 105.
        EXPECT_EQ(record[GameField::LTotalPts], "105");
        EXPECT_EQ(record[GameField::SixPts], "30");
        EXPECT_EQ(record[GameField::OnePts], "5");
        EXPECT_EQ(record[GameField::RankAtTime], ranks[seat - 1]);
        // The game is folded into the seat's statistics.
        const StatsRecord& stats = world->store.StatsRecords[seat];
        EXPECT_EQ(stats[StatsField::OGComplete], "1");
        EXPECT_EQ(stats[StatsField::CGames], "1");
        EXPECT_EQ(stats[StatsField::CPointSum], totals[seat - 1]);
        EXPECT_EQ(stats[StatsField::OHighScore], totals[seat - 1]);
        EXPECT_EQ(stats[StatsField::CRecWins], "0");
        EXPECT_EQ(stats[StatsField::CRecLosses], "1");
    }
    const GameRecord& ann = world->store.GameRecords[before + 1];
    const GameRecord& bob = world->store.GameRecords[before + 2];
    EXPECT_EQ(ann[GameField::FiveKindPts], "130");
    EXPECT_EQ(bob[GameField::FourKindPts], "95");
    EXPECT_EQ(ann[GameField::FullPts], "48");
    EXPECT_EQ(ann[GameField::RTotalPts], "424");
    for (int round = 1; round <= 12; ++round)
        EXPECT_EQ(ann[GameField::RoundPts(round)], std::to_string(BestRunning[round - 1])) << round;
    EXPECT_EQ(world->store.GameRecords[before + 3][GameField::ChancePts], "5");
    EXPECT_EQ(world->store.GameRecords[before + 4][GameField::FiveKindPts], "0");
    EXPECT_EQ(world->store.GameRecords[before + 4][GameField::TimeEnd], "14:10:00");

    // The setup of the finished game is remembered for the next one.
    const MemoryRecord& memory = world->store.Memory;
    EXPECT_EQ(memory[MemoryField::LastGameType], "Competition");
    EXPECT_EQ(memory[MemoryField::LastNumberOfPlayers], "4");
    EXPECT_EQ(memory[MemoryField::LastSeat1], "Ann");
    EXPECT_EQ(memory[MemoryField::LastSeat4], "Dee");

    // Another game of the same type starts on the same board.
    frmGameboard* same = board;
    // endGame(0) picks the dialog's first choice, which reuses this board and these seats.
    const EndDialog dialog = endGame(0);
    EXPECT_TRUE(dialog.shown);
    EXPECT_EQ(dialog.detail, "Game complete!");
    EXPECT_EQ(dialog.choices,
              (std::vector<std::string>{"Play another COMPETITION game", "Play a different game",
                                        "Don't want to play anymore"}));
    EXPECT_EQ(screens->find<frmGameboard>(), same);
    EXPECT_EQ(world->CurrentForm, "frmGameboard");
    expectNewGame("Ann");
    // Seat 4's player survives the reset of the board for the next game.
    EXPECT_EQ(world->CurrentGame[4][GameField::Player], "Dee");
    // Starting another game records nothing more.
    EXPECT_EQ(world->store.GameCount, before + 4);
}

TEST_F(Game, ABoardStartsAGameOnlyWhenItIsTheNextScreenAndResetsTheSeatsNotInPlay) {
    // Touched while another screen is current: the board stays as designed and starts no game.
    world->CurrentGame[3][GameField::Player] = "Old";
    world->CurrentGame[3][GameField::RoundPts(5)] = "77";
    world->CurrentGame[3][CurrentGameField::PersonalAvg(1)] = "9.000";
    // The board is made while the main menu is the current screen, so it starts nothing, and its
    // closing records nothing either.
    world->GameType = "Practice"; // so that closing it records nothing either
    world->NumberOfPlayers = "2";
    world->CurrentForm = "frmMain";
    board = &screens->get<frmGameboard>();
    EXPECT_EQ(caption("lblPlayer"), "");
    EXPECT_EQ(cell("msfNumbers", 1, 0), "");
    EXPECT_EQ(world->CurrentGame[3][GameField::Player], "Old");
    board->close();
    // Runs any deletion the close queued, so the next open builds a new board instead of finding
    // this one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(world->store.GameCount, 0);

    // A two-player game: the rows of seats 3 and 4 hold the reset values, their averages untouched.
    open("Competition", {"Ann", "Bob"});
    // Seat 3 is outside a two-player game; its row is reset, but its personal averages keep their
    // values.
    const auto& unused = world->CurrentGame[3];
    EXPECT_EQ(unused[GameField::Player], "");
    EXPECT_EQ(unused[GameField::Completed], "no");
    EXPECT_EQ(unused[GameField::TotalPts], "0");
    EXPECT_EQ(unused[GameField::RankAtTime], "");
    EXPECT_EQ(unused[GameField::RoundPts(5)], "0");
    EXPECT_EQ(unused[CurrentGameField::PersonalAvg(1)], "9.000");
}

TEST_F(Game, OnePlayerFromTheMenuTypesEveryHandThenLeavesThroughTheSetupAndTheMenu) {
    // "PLAY GAME" on the main menu, after its delay, opens the setup.
    world->store.Vitals[VitalsField::AdminName] = "Ann";
    world->CurrentForm = "frmMain";
    frmMain& menu = screens->show<frmMain>();
    QTest::mouseClick(menu.findChild<QWidget*>("lblOption_1"), Qt::LeftButton);
    // The menu's delay timer is ticked by hand, so the setup appears without waiting.
    menu.findChild<FormTimer*>("tmrInternetDelay")->tick();
    ASSERT_TRUE(setupShown());
    EXPECT_FALSE(menuShown());
    ASSERT_NE(playFromSetup("optGame_2", "optSel_1", {"Ann"}), nullptr);
    revealTypedDice();
    for (int round = 1; round <= 12; ++round) {
        roll("12121");
        typeDice(BestDice[round - 1]);
        // A single-player game shows no current rank.
        EXPECT_EQ(caption("lblCurrentRnk"), "n/a");
        choose(Lines[round - 1].sheet, Lines[round - 1].row);
        cashOut();
        EXPECT_EQ(world->CurrentGame[1][GameField::RoundPts(round)], std::to_string(BestRunning[round - 1]));
    }
    ASSERT_EQ(world->store.GameCount, 1);
    const GameRecord& record = world->store.GameRecords[1];
    EXPECT_EQ(record[GameField::TotalPts], "529");
    EXPECT_EQ(record[GameField::Win], "0");
    EXPECT_EQ(record[GameField::Loss], "0");
    // The empty table before this game leaves nothing to rank against, so the only seat ranks
    // first, and with one seat there is neither win nor loss.
    EXPECT_EQ(record[GameField::RankAtTime], "1"); // no completed game to compare with
    EXPECT_EQ(world->store.Memory[MemoryField::LastGameType], "Self-Challenge");
    EXPECT_EQ(world->store.Memory[MemoryField::LastNumberOfPlayers], "1");
    EXPECT_EQ(world->store.Memory[MemoryField::LastSeat1], "Ann");
    EXPECT_EQ(world->store.Memory[MemoryField::LastSeat2], "");

    // A different game: the setup comes up as the game was set up, and plays again from there.
    EXPECT_EQ(endGame(1).choices.front(), "Play another SELF-CHALLENGE game");
    EXPECT_EQ(screens->find<frmGameboard>(), nullptr);
    ASSERT_TRUE(setupShown());
    EXPECT_EQ(world->GameType, "Self-Challenge");
    EXPECT_EQ(FromQt(setupControl<QComboBox>("cboPlayer_1")->currentText()), "Ann");
    ASSERT_NE(playFromSetup("optGame_2", "optSel_1", {"Ann"}), nullptr);
    playWholeGame(1);
    EXPECT_EQ(world->store.GameCount, 2);
    const StatsRecord& stats = world->store.StatsRecords[1];
    EXPECT_EQ(stats[StatsField::OGComplete], "2");
    EXPECT_EQ(stats[StatsField::SGames], "2");
    // Two Self-Challenge games of 529 each: 1058. None counts toward Competition.
    EXPECT_EQ(stats[StatsField::SPointSum], "1058");
    EXPECT_EQ(stats[StatsField::CGames], "0");

    // Enough: the main menu, with no game type in hand.
    endGame(2);
    EXPECT_EQ(screens->find<frmGameboard>(), nullptr);
    EXPECT_TRUE(menuShown());
    EXPECT_EQ(world->CurrentForm, "frmMain");
    EXPECT_EQ(world->GameType, "");
}

TEST_F(Game, AClearWinnerWinsAndAPracticeGameIsNotRecorded) {
    struct Case {
        const char* type;
        int records;
        const char* win1;
        const char* loss1;
        const char* win2;
        const char* loss2;
    } cases[] = {{"Competition", 2, "1", "0", "0", "1"}, {"Practice", 0, "", "", "", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Resetting the count makes each case's records start at 1.
        world->store.GameCount = 0;
        const double completedBefore = Val(world->store.StatsRecords[2][StatsField::OGComplete]);
        open(c.type, {"Ann", "Bob"});
        for (int round = 1; round <= 12; ++round) {
            turn(BestDice[round - 1], Lines[round - 1].sheet, Lines[round - 1].row);
            // Bob's 12345 scores less than Ann's best hand every round, so Ann wins and Bob loses.
            turn("12345", Lines[round - 1].sheet, Lines[round - 1].row);
        }
        ASSERT_EQ(world->store.GameCount, c.records);
        if (c.records) {
            EXPECT_EQ(world->store.GameRecords[1][GameField::Win], c.win1);
            EXPECT_EQ(world->store.GameRecords[1][GameField::Loss], c.loss1);
            EXPECT_EQ(world->store.GameRecords[2][GameField::Win], c.win2);
            EXPECT_EQ(world->store.GameRecords[2][GameField::Loss], c.loss2);
        }
        // Only a recorded game reaches the statistics.
        EXPECT_EQ(Val(world->store.StatsRecords[2][StatsField::OGComplete]), completedBefore + c.records / 2);
        // Seat 1 keeps the win from the Competition case, because the Practice case does not touch
        // the statistics.
        EXPECT_EQ(world->store.StatsRecords[1][StatsField::CRecWins], "1");
        EXPECT_EQ(world->store.Memory[MemoryField::LastGameType], c.type);
        // The rank on the current game is still worked out in Practice.
        EXPECT_EQ(world->CurrentGame[1][GameField::RankAtTime], "1");
        // Leave for the main menu, so that the next case opens a new board.
        endGame(2);
    }
}

TEST_F(Game, ClosingTheDialogWithoutOkRepeatsTheBoardsLastChoice) {
    open("Practice", {"Ann"});
    playWholeGame(1);
    endGame(0);
    expectNewGame("Ann");
    playWholeGame(1);
    // endGame(-1) closes the dialog without OK; the board repeats its last choice, here 0.
    endGame(-1); // the choice of the first dialog holds: another game
    expectNewGame("Ann");
    EXPECT_EQ(world->store.Memory[MemoryField::LastGameType], "Practice");
    playWholeGame(1);
    endGame(2);
    EXPECT_TRUE(menuShown());

    // A new board has no choice yet: closing its first dialog leads to the main menu.
    world->GameType = "Practice";
    open("Practice", {"Ann"});
    playWholeGame(1);
    endGame(-1);
    EXPECT_EQ(screens->find<frmGameboard>(), nullptr);
    EXPECT_TRUE(menuShown());
}

TEST_F(Game, AnotherGameThatNoLongerFitsIsRefusedAndTheSetupComesUp) {
    // Three free slots: this two-seat game uses two, leaving one, which is too few for another
    // two-seat game.
    world->store.GameCount = GameCapacity - 3;
    open("Self-Challenge", {"Ann", "Ann"});
    playWholeGame(2);
    ASSERT_EQ(world->store.GameCount, GameCapacity - 1);
    Messages().clear();
    endGame(0);
    ASSERT_EQ(Messages().shown.size(), 1u);
    // The message reports the one slot that is left, not the two the next game would need.
    EXPECT_EQ(Messages().last().text, "You only have room to play 1 more game(s) unless you retire someone!");
    EXPECT_EQ(Messages().last().title, "End of Memory Near");
    EXPECT_EQ(Messages().last().icon, MsgIcon::Exclamation);
    EXPECT_EQ(screens->find<frmGameboard>(), nullptr);
    EXPECT_TRUE(setupShown());
    EXPECT_EQ(world->store.GameCount, GameCapacity - 1);
}

// The statistics have room for two more players, and only Ann has a record: a game with three new
// players is refused at the setup, one with two is played and folds each of them, and another game of
// the same players needs no room.
TEST_F(Game, AGameIsPlayedOnlyWhenTheStatisticsCanTakeEachOfItsNewPlayers) {
    // Fills the statistics to two below capacity; Bob, Cid and Dee are known players with no
    // statistics record yet.
    fillStats(StatsCapacity - 2, {"Bob", "Cid", "Dee"});
    openSetup();
    // A null board means the setup refused to start the game.
    EXPECT_EQ(playFromSetup("optGame_3", "optCom_4", {"Ann", "Bob", "Cid", "Dee"}), nullptr);
    ASSERT_EQ(Messages().shown.size(), 1u);
    EXPECT_EQ(Messages().last().text,
              "You only have room for the statistics of 2 more player(s), and this game "
              "could add 3! Play with players who have statistics already, or make "
              "room in the statistics first.");
    EXPECT_EQ(Messages().last().title, "End of Memory Near");
    Messages().clear();

    ASSERT_NE(playFromSetup("optGame_3", "optCom_3", {"Ann", "Bob", "Cid"}), nullptr);
    playWholeGame(3);
    ASSERT_EQ(world->store.StatsCount, StatsCapacity);
    // New statistics records are added in seat order: Bob before Cid, filling the last two slots.
    EXPECT_EQ(world->store.StatsRecords[StatsCapacity - 1][StatsField::Player], "Bob");
    EXPECT_EQ(world->store.StatsRecords[StatsCapacity][StatsField::Player], "Cid");
    EXPECT_EQ(world->store.StatsRecords[StatsCapacity][StatsField::CGames], "1");
    EXPECT_EQ(world->store.StatsRecords[1][StatsField::CGames], "1");
    EXPECT_EQ(endGame(0).detail, "Game complete!");
    EXPECT_TRUE(Messages().shown.empty());
    // Bob and Cid now have statistics, so playing again needs no room and the same board carries
    // on.
    EXPECT_EQ(screens->find<frmGameboard>(), board) << "the same players play again";
}

TEST_F(Game, AFullTableEndsInTheErrorExitWithoutAFalseCount) {
    // Only one slot is free, so the first seat's record takes it and the second seat's record does
    // not fit.
    world->store.GameCount = GameCapacity - 1;
    open("Competition", {"Ann", "Bob"});
    for (int round = 1; round <= 12; ++round) {
        turn(BestDice[round - 1], Lines[round - 1].sheet, Lines[round - 1].row);
        turn(BestDice[round - 1], Lines[round - 1].sheet, Lines[round - 1].row);
    }
    // The count stops at capacity rather than running past it, and the board closes for the error
    // exit.
    EXPECT_EQ(world->store.GameCount, GameCapacity);
    EXPECT_EQ(world->store.GameRecords[GameCapacity][GameField::Player], "Ann");
    EXPECT_EQ(world->CurrentForm, "frmShutdown-Error");
    EXPECT_TRUE(board->IsUnloaded());
}

} // namespace
} // namespace mk::test

namespace mk::test {
namespace {

// A screen opened over the board holds the board's timers: the end-of-game wait cannot run out under
// it and unload the board that the screen returns to. Once it closes, the wait goes on.
class HeldTimers : public Game {
  protected:
    // F is the screen type that clicking the given label opens over the board.
    template <class F> void openAtTheEndOfTheGame(const QString& link) {
        // Clears GameType before open, as the earlier test's endGame(2) would.
        world->GameType.clear();
        open("Practice", {"Ann"});
        playWholeGame(1);
        ASSERT_TRUE(timer("tmrEndGame")->isEnabled());
        // The first callback runs while F is open, the second is the click that opens it; the
        // timer must be off throughout.
        whileModal<F>(
            [&](F& screen) {
                EXPECT_FALSE(timer("tmrEndGame")->isEnabled());
                screen.close();
            },
            [&] { click(label(link)); });
        EXPECT_EQ(screens->find<frmGameboard>(), board);
        EXPECT_TRUE(timer("tmrEndGame")->isEnabled());
        // After F closes, the held wait resumes and still leads to the end dialog, whose quit
        // choice returns to the menu.
        EXPECT_TRUE(endGame(2).shown);
        EXPECT_TRUE(menuShown());
    }
};

TEST_F(HeldTimers, TheEndOfGameWaitIsHeldWhileTheTimingSettingsOrTheSidePanelChoiceAreOpen) {
    // Each call ends at the main menu, so the second one plays on a new board.
    openAtTheEndOfTheGame<frmGameSettings>("lblSettings");
    openAtTheEndOfTheGame<frmGameboardChoice>("lblChoiceAvg");
}

} // namespace
} // namespace mk::test
