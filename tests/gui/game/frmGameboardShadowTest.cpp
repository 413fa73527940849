/*
 * Tests the board in shadow duels. A "Shadow-Play-Complete" board opened on a finished duel
 * announces the result, fills the grids from both seats, records both games and offers another. A
 * "Shadow-Create" game writes its header and each roll into world->store.Shadow rather than into
 * the game records. In a "Shadow-Play" game, the second seat takes its date and times from the
 * shadow record and ignores input during its turn. duelSeat writes one seat of CurrentGame the way
 * a results file would.
 */
#include "core/util/Numbers.h"
#include "gui/game/GameboardFixture.h"

namespace mk::test {
namespace {

// What the board already does for the shadow duels: the display of a finished duel, the recording of
// a "Shadow-Create" game, and the automatic second seat of a "Shadow-Play" game taking no input.
class Shadow : public GameboardTest {
  protected:
    // A seat of a finished duel as the results file gives it.
    void duelSeat(int seat, const std::string& player, const std::string& total, const std::string& sixes) {
        // Seat 1 gets host 777 and times ending in :01, and seat 2 gets 4242 and :02. This lets
        // the checks tell which seat's times were kept.
        auto& row = world->CurrentGame[static_cast<std::size_t>(seat)];
        row[GameField::Player] = player;
        row[GameField::Type] = "Competition";
        row[GameField::HostNumber] = seat == 1 ? "777" : "4242";
        row[GameField::Date] = "12/1/2026";
        row[GameField::TimeStart] = "10:00:0" + std::to_string(seat);
        row[GameField::TimeEnd] = "10:30:0" + std::to_string(seat);
        row[GameField::Completed] = "no";
        // Every field from Win to TotalPts is zeroed first. Then only sixes and chance carry
        // points: with total "250" and sixes "30", ChancePts becomes 220, the value expected in
        // msfBlackjack row 6.
        for (std::size_t field = GameField::Win; field <= GameField::TotalPts; ++field)
            row[field] = "0";
        row[GameField::SixPts] = sixes;
        row[GameField::LTotalPts] = sixes;
        row[GameField::ChancePts] = NumText(Val(total) - Val(sixes));
        row[GameField::RTotalPts] = row[GameField::ChancePts];
        row[GameField::TotalPts] = total;
        row[GameField::RankAtTime] = "3";
        // The round points rise in twelve steps, from a twelfth of the total up to the whole total
        // at round 12.
        for (int round = 1; round <= 12; ++round)
            row[GameField::RoundPts(round)] = NumText(Val(total) * round / 12);
    }
};

TEST_F(Shadow, AFinishedDuelIsAnnouncedShownAndRecordedForBothSeats) {
    // Only the played seat's total varies, against the creator's 250. 200 wins for the creator. A
    // tie of 250 loses for both seats, so both Win fields are "0". 300 wins for the played seat.
    struct Case {
        const char* playedTotal;
        const char* title;
        const char* text;
        const char* caption;
        const char* playedWin;
        const char* creatorWin;
    } cases[] = {
        {"200", "And The Winner Is...", "You have won!! 250 - 200", "You have beaten Bob!", "0", "1"},
        {"250", "Unfortunately...", "You have lost!! 250 - 250", "You have lost to Bob!", "0", "0"},
        {"300", "Unfortunately...", "You have lost!! 300 - 250", "You have lost to Bob!", "1", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.playedTotal);
        // GameCount is reset so that each case writes its two records at indices 1 and 2.
        world->store.GameCount = 0;
        world->GameType = "Shadow-Play-Complete";
        world->NumberOfPlayers = "2";
        duelSeat(1, "Bob", c.playedTotal, "25");
        duelSeat(2, "Ann", "250", "30");
        Messages().clear();
        world->CurrentForm = "frmGameboard";
        board = &screens->show<frmGameboard>();

        ASSERT_EQ(Messages().shown.size(), 1u);
        EXPECT_EQ(Messages().last().title, c.title);
        EXPECT_EQ(Messages().last().text, c.text);
        EXPECT_EQ(Messages().last().icon, MsgIcon::Information);
        EXPECT_EQ(caption("lblRollIndicator"), c.caption);
        EXPECT_FALSE(label("lblRollIndicator")->isHidden());
        // The creator, at this computer, in the first column.
        EXPECT_EQ(cell("msfNumbers", 1, 1), "30");
        // The played seat is in column 2. Only sixes scored there, so its sixes row and its upper
        // total (row 7) both hold 25.
        EXPECT_EQ(cell("msfNumbers", 1, 2), "25");
        EXPECT_EQ(cell("msfNumbers", 7, 2), "25");
        // 220 is Ann's chance, her 250 total minus her 30 sixes.
        EXPECT_EQ(cell("msfBlackjack", 6, 1), "220");
        EXPECT_EQ(cell("msfScore", 1, 1), "250");
        EXPECT_EQ(cell("msfScore", 1, 2), c.playedTotal);
        // With no turn in play, the turn labels stay blank and no roll or cash-out button is
        // enabled.
        for (const char* name : {"lblPlayer", "lblStatus", "lblType", "lblRound", "lblOverallRnk"})
            EXPECT_EQ(caption(name), "") << name;
        for (const char* name : {"cmdRoll_0", "cmdRoll_1", "cmdCashOut"})
            EXPECT_FALSE(button(name)->isEnabled()) << name;

        // The played seat is recorded first at index 1, and the creator second at index 2.
        ASSERT_EQ(world->store.GameCount, 2);
        const GameRecord& played = world->store.GameRecords[1];
        const GameRecord& creator = world->store.GameRecords[2];
        EXPECT_EQ(played[GameField::Player], "Bob");
        EXPECT_EQ(creator[GameField::Player], "Ann");
        for (const GameRecord* record : {&played, &creator}) {
            EXPECT_EQ((*record)[GameField::Completed], "yes");
            EXPECT_EQ((*record)[GameField::Type], "Competition");
            // Loss is always the opposite of Win, so a tie records a loss for both seats.
            EXPECT_EQ((*record)[GameField::Loss], (*record)[GameField::Win] == std::string("1") ? "0" : "1");
        }
        EXPECT_EQ(played[GameField::Win], c.playedWin);
        EXPECT_EQ(creator[GameField::Win], c.creatorWin);
        EXPECT_EQ(creator[GameField::TimeEnd], "10:30:02"); // the times come from the file
        // The creator's completed-game statistic counts this duel. It is reset at the end of the
        // case so that each case sees exactly 1.
        EXPECT_EQ(world->store.StatsRecords[2][StatsField::CGames], "1");

        // A finished duel offers another completed duel and gives no detail text.
        const EndDialog dialog = endGame(2);
        EXPECT_EQ(dialog.choices.front(), "Play another SHADOW-PLAY-COMPLETE game");
        EXPECT_EQ(dialog.detail, "");
        world->store.StatsRecords[2][StatsField::CGames] = "0";
    }
}

TEST_F(Shadow, AShadowCreateGameRecordsItsHeaderEveryRollAndEveryLineTaken) {
    // The clock's time becomes GameTimeStart in the header written when the game opens, before any
    // roll.
    clock.time = "09:15:00";
    open("Shadow-Create", {"Ann"});
    const ShadowRecord& shadow = world->store.Shadow;
    EXPECT_EQ(shadow.CreatorName, "Ann");
    EXPECT_EQ(shadow.CreatorHostNumber, "4242");
    EXPECT_EQ(shadow.CreatorHostName, "host");
    EXPECT_EQ(shadow.CreatorPassword, password("Ann"));
    EXPECT_EQ(shadow.GameDate, "12/12/2026");
    EXPECT_EQ(shadow.GameTimeStart, "09:15:00");
    EXPECT_EQ(shadow.ShadowRollCount, 0);

    // The first roll is recorded with no choice. The second roll rolls only die 5, giving
    // 1,2,3,4,6. Typing 6 into die 1 changes that record to 6,2,3,4,6, and the cash-out stores
    // "6s" on it.
    roll("12345");
    pick(5);
    roll("6");
    revealTypedDice();
    typeDie(1, "6"); // typed dice replace what the roll recorded
    choose("msfNumbers", 1);
    cashOut();
    ASSERT_EQ(shadow.ShadowRollCount, 2);
    EXPECT_EQ(shadow.Rolls[1].Die, (Dice{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(shadow.Rolls[1].Choice, "");
    EXPECT_EQ(shadow.Rolls[2].Die, (Dice{"6", "2", "3", "4", "6"}));
    EXPECT_EQ(shadow.Rolls[2].Choice, "6s");

    // Rounds 2 to 12 take one roll each. Rounds 2 to 6 use msfNumbers rows 2 to 6, and rounds 7 to
    // 12 use msfBlackjack rows 1 to 6. That makes 2 + 11 = 13 rolls, with chance last.
    for (int round = 2; round <= 12; ++round) {
        roll("55555");
        choose(round <= 6 ? "msfNumbers" : "msfBlackjack", (round - 1) % 6 + 1);
        cashOut();
    }
    EXPECT_EQ(shadow.ShadowRollCount, 13);
    EXPECT_EQ(shadow.Rolls[13].Choice, "? chance");
    // The game goes to the opponent, not into the records.
    EXPECT_EQ(world->store.GameCount, 0);
    EXPECT_EQ(world->store.StatsRecords[1][StatsField::OGComplete], "0");
    EXPECT_EQ(world->store.Memory[MemoryField::LastGameType], "Shadow-Create");
    EXPECT_EQ(endGame(0).choices.front(), "Create another SHADOW game");
    // The end dialog clears the roll count so that the next created game records from its first
    // roll.
    EXPECT_EQ(shadow.ShadowRollCount, 0); // the next game records afresh
}

TEST_F(Shadow, TheAutomaticSeatOfAShadowPlayGameTakesNoInput) {
    ShadowRecord& shadow = world->store.Shadow;
    // These shadow-record times must reach seat 2 when the game opens. Seat 1 gets the clock's
    // date instead.
    shadow.GameDate = "11/30/2026";
    shadow.GameTimeStart = "20:00:00";
    shadow.GameTimeEnd = "20:25:00";
    open("Shadow-Play", {"Ann", "Cid"});
    EXPECT_EQ(world->CurrentGame[2][GameField::Date], "11/30/2026");
    EXPECT_EQ(world->CurrentGame[2][GameField::TimeStart], "20:00:00");
    EXPECT_EQ(world->CurrentGame[2][GameField::TimeEnd], "20:25:00");
    EXPECT_EQ(world->CurrentGame[1][GameField::Date], "12/12/2026");

    // After Ann's turn it is Cid's turn, the automatic seat: the roll delay timer runs and every
    // button is disabled.
    turn("66666", "msfNumbers", 1);
    EXPECT_EQ(caption("lblPlayer"), "Cid");
    EXPECT_TRUE(timer("tmrRollDelay")->isEnabled());
    for (const char* name : {"cmdRoll_0", "cmdRoll_1", "cmdCashOut"})
        EXPECT_FALSE(button(name)->isEnabled()) << name;
    // Clicks of the player at this computer change nothing during the shadow's turn.
    button("cmdRoll_1")->setEnabled(true);
    click(button("cmdRoll_1"));
    EXPECT_FALSE(timer("tmrDieChange")->isEnabled());
    choose("msfNumbers", 2);
    EXPECT_EQ(caption("lblChoice"), "");
    EXPECT_EQ(caption("lblStatus"), "No Rolls At This Point");
}

} // namespace
} // namespace mk::test
