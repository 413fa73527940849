#include "core/game/GameStateFixture.h"
#include "core/platform/RunTimeError.h"

namespace mk::test {
namespace {

// Whole games: the sheets, the lead row, CurrentGame and the step across seats and rounds.
using Game = GameStateTest;

TEST_F(Game, TwelveRoundsForOneAndForFourSeatsEndTheGameAfterTheLastSeat) {
    for (int seats : {1, 4}) {
        SCOPED_TRACE(seats);
        std::vector<std::string> players = {"Ann", "Bob", "Cid", "Dee"};
        players.resize(static_cast<std::size_t>(seats));
        start("Competition", players);
        EXPECT_EQ(game().Seats(), seats);
        for (int round = 1; round <= 12; ++round)
            for (int s = 1; s <= seats; ++s) {
                ASSERT_EQ(game().CurrentRound(), round);
                ASSERT_EQ(game().CurrentPlayer(), s);
                ASSERT_FALSE(game().GameOver());
                turn(BestDice[round - 1], Lines[round - 1]);
                EXPECT_EQ(seat(s)[GameField::RoundPts(round)], std::to_string(BestRunning[round - 1]));
                // The next turn starts with no roll; the game end leaves the last turn's roll.
                EXPECT_EQ(game().RollNumber(), game().GameOver() ? 1 : 0);
            }
        EXPECT_TRUE(random.values.empty()); // five draws per first roll, no more
        EXPECT_TRUE(game().GameOver());
        EXPECT_EQ(game().CurrentPlayer(), 1);
        EXPECT_EQ(game().CurrentRound(), 12);
        for (int s = 1; s <= seats; ++s) {
            const SheetColumn column = game().Column(s);
            EXPECT_EQ(column.upper[TotalRow], "105");
            EXPECT_EQ(column.lower[TotalRow], "424");
            EXPECT_EQ(column.score, "529");
            EXPECT_EQ(column.behind, "lead");
            EXPECT_EQ(seat(s)[GameField::TotalPts], "529");
            EXPECT_EQ(seat(s)[GameField::LTotalPts], "105");
            EXPECT_EQ(seat(s)[GameField::RTotalPts], "424");
            EXPECT_EQ(seat(s)[GameField::FullPts], "48");
            EXPECT_EQ(seat(s)[GameField::Completed], "no"); // the game end records, not the state
        }
        // After the end nothing more happens.
        EXPECT_FALSE(game().RollOpen());
        EXPECT_FALSE(game().CashOutOpen());
        EXPECT_EQ(game().Roll(), Refusal::Ignored);
        EXPECT_EQ(game().ToggleMark(1), Refusal::Ignored);
        EXPECT_EQ(game().TypeDie(1, "1"), Refusal::Ignored);
        game().ChooseLine("6s");
        EXPECT_EQ(game().CashOut(), Refusal::Ignored);
    }
}

TEST_F(Game, ALineIsTakenOnceBySeatAndEveryRefusalKeepsTheTurn) {
    start("Competition", {"Ann", "Bob"});
    turn("66666", "6s");
    // Another seat's line is free for Bob.
    turn("66666", "6s");

    // Chosen before the roll, while Cash Out is closed: no refusal yet ...
    EXPECT_EQ(game().ChooseLine("6s"), Refusal::None);
    EXPECT_EQ(game().Choice(), "6s");
    roll("11111");
    // ... but the cash-out refuses it, keeps the line's points and the turn.
    EXPECT_EQ(game().CashOut(), Refusal::LineUsed);
    EXPECT_EQ(game().Choice(), "");
    EXPECT_EQ(game().SheetOf(1).Points(ScoreLine::Sixes), 30);
    EXPECT_EQ(game().CurrentPlayer(), 1);
    EXPECT_EQ(game().RollNumber(), 1);
    // With Cash Out open the choice itself is refused.
    EXPECT_EQ(game().ChooseLine("6s"), Refusal::LineUsed);
    EXPECT_EQ(game().Choice(), "");
    EXPECT_EQ(game().CashOut(), Refusal::NoChoice);
    // A caption that names no line stays chosen but scores nothing.
    EXPECT_EQ(game().ChooseLine("TOTAL"), Refusal::None);
    EXPECT_EQ(game().CashOut(), Refusal::NoChoice);
    EXPECT_EQ(game().Choice(), "TOTAL");
    EXPECT_EQ(seat(1)[GameField::RoundPts(2)], "0");

    EXPECT_EQ(game().ChooseLine("1s"), Refusal::None);
    EXPECT_EQ(game().CashOut(), Refusal::None);
    EXPECT_EQ(game().CurrentPlayer(), 2);
}

TEST_F(Game, TheLeadRowWaitsForRoundTwoAndPointsThenShowsEverySeat) {
    start("Competition", {"Ann", "Bob", "Cid"});
    turn("66666", "6s"); // Ann 30
    turn("55555", "5s"); // Bob 25
    turn("66666", "6s"); // Cid 30
    for (int s = 1; s <= 4; ++s)
        EXPECT_EQ(game().Behind(s), std::nullopt) << s;

    struct Case {
        const char* dice;
        const char* line;
        std::vector<std::string> behind; // the column of seats 1 to 4 after the cash-out
    } cases[] = {
        {"11112", "1s", {"lead", "-9", "-4", ""}},   // Ann 34
        {"11111", "1s", {"lead", "-4", "-4", ""}},   // Bob 30
        {"12222", "2s", {"-4", "-8", "lead", ""}},   // Cid 38
        {"22222", "2s", {"lead", "-14", "-6", ""}},  // Ann 44
        {"44444", "4s", {"-6", "lead", "-12", ""}},  // Bob 50
        {"44411", "4s", {"-6", "lead", "lead", ""}}, // Cid 50: a shared lead
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dice);
        turn(c.dice, c.line);
        std::vector<std::string> behind;
        for (int s = 1; s <= 4; ++s)
            behind.push_back(game().Column(s).behind);
        EXPECT_EQ(behind, c.behind);
    }
    EXPECT_EQ(game().Behind(1), -6);
    EXPECT_EQ(game().Behind(2), 0);
}

TEST_F(Game, WhileNobodyHasPointsTheLeadRowIsNotWritten) {
    start("Competition", {"Ann", "Bob"});
    for (const char* line : {"6s", "6s", "5s", "5s"})
        turn("11111", line);
    EXPECT_EQ(game().CurrentRound(), 3);
    EXPECT_EQ(game().Behind(1), std::nullopt);
    EXPECT_EQ(game().Behind(2), std::nullopt);
    turn("11111", "1s");
    EXPECT_EQ(game().Column(1).behind, "lead");
    EXPECT_EQ(game().Column(2).behind, "-5");
}

TEST_F(Game, EachSheetTotalsItsOwnLinesAndTheScoreAddsBoth) {
    start("Self-Challenge", {"Ann"});
    // A field the sheets have not filled yet keeps what it holds.
    world->CurrentGame[1][GameField::ChancePts] = "kept";
    turn("11223", "3 of a kind"); // a failed pattern takes the line with 0
    SheetColumn column = game().Column(1);
    EXPECT_EQ(column.lower[5], "0");
    EXPECT_EQ(column.lower[TotalRow], "0");
    EXPECT_EQ(column.upper[TotalRow], ""); // no upper line taken yet
    EXPECT_EQ(column.score, "0");
    EXPECT_EQ(seat(1)[GameField::ThreeKindPts], "0");
    EXPECT_EQ(seat(1)[GameField::LTotalPts], "0");

    turn("66666", "6s");
    turn("12345", "Vok's Run");
    turn("55551", "5s");
    column = game().Column(1);
    EXPECT_EQ(column.upper[1], "30");
    EXPECT_EQ(column.upper[2], "20");
    EXPECT_EQ(column.upper[3], "");
    EXPECT_EQ(column.upper[TotalRow], "50");
    EXPECT_EQ(column.lower[3], "65");
    EXPECT_EQ(column.lower[TotalRow], "65");
    EXPECT_EQ(column.score, "115");
    EXPECT_EQ(game().SheetOf(1).Total(Sheet::Upper), 50);
    EXPECT_EQ(game().SheetOf(1).Score(), 115);
    const CurrentGameRow& row = seat(1);
    EXPECT_EQ(row[GameField::SixPts], "30");
    EXPECT_EQ(row[GameField::FivePts], "20");
    EXPECT_EQ(row[GameField::FourPts], "0");
    EXPECT_EQ(row[GameField::LTotalPts], "50");
    EXPECT_EQ(row[GameField::VoksRunPts], "65");
    EXPECT_EQ(row[GameField::RTotalPts], "65");
    EXPECT_EQ(row[GameField::TotalPts], "115");
    EXPECT_EQ(row[GameField::ChancePts], "kept");
    EXPECT_EQ(seat(2)[GameField::TotalPts], "0"); // a seat not in play
}

TEST_F(Game, EachRoundsScoreIsStoredAtItsCashOutAndLaterRoundsKeepTheAveragesSums) {
    for (int i = 0; i < 6; ++i)
        addGame("Ann", 10);
    start("Self-Challenge", {"Ann"});
    EXPECT_EQ(seat(1)[CurrentGameField::PersonalAvg(2)], "20.000");
    EXPECT_EQ(seat(1)[GameField::RoundPts(2)], "120"); // the sum of six games
    turn("66666", "6s");
    EXPECT_EQ(seat(1)[GameField::RoundPts(1)], "30");
    EXPECT_EQ(seat(1)[GameField::RoundPts(2)], "120");
    turn("55555", "5s");
    EXPECT_EQ(seat(1)[GameField::RoundPts(2)], "55");
    EXPECT_EQ(seat(1)[GameField::RoundPts(3)], "180");
}

TEST_F(Game, ANewGameStartsFromEmptySheetsWithTheSeatsFromTheSetup) {
    start("Competition", {"Ann", "Bob"});
    turn("66666", "6s");
    roll("12345");
    game().ChooseLine("1s");
    start("Practice", {"Cid"});
    EXPECT_EQ(game().Seats(), 1);
    EXPECT_EQ(game().CurrentPlayer(), 1);
    EXPECT_EQ(game().CurrentRound(), 1);
    EXPECT_EQ(game().RollNumber(), 0);
    EXPECT_EQ(game().Choice(), "");
    EXPECT_FALSE(game().SheetOf(1).Scored());
    EXPECT_EQ(game().Column(1).score, "");
    EXPECT_EQ(seat(1)[GameField::Player], "Cid");
    EXPECT_EQ(seat(1)[GameField::Type], "Practice");
    EXPECT_EQ(seat(1)[GameField::TimeStart], "13:45:07");
    EXPECT_EQ(seat(2)[GameField::Player], "");
    EXPECT_EQ(dice(), "12345"); // the dice stay as they were until the next roll
}

// The header the recording starts with is checked on the board.
TEST_F(Game, AShadowCreateGameRecordsEveryRollTypedDiceAndEveryLineTaken) {
    world->store.Shadow.ShadowRollCount = 3;
    start("Shadow-Create", {"Ann"});
    const ShadowRecord& shadow = world->store.Shadow;
    EXPECT_EQ(shadow.ShadowRollCount, 0);
    EXPECT_EQ(game().TypeDie(1, "6"), Refusal::Ignored); // no roll yet: nothing typed, nothing recorded

    roll("12345");
    game().ToggleMark(5);
    roll("6");
    game().TypeDie(1, "6");
    game().ChooseLine("6s");
    game().CashOut();
    ASSERT_EQ(shadow.ShadowRollCount, 2);
    EXPECT_EQ(shadow.Rolls[1].Die, (Dice{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(shadow.Rolls[1].Choice, "");
    EXPECT_EQ(shadow.Rolls[2].Die, (Dice{"6", "2", "3", "4", "6"}));
    EXPECT_EQ(shadow.Rolls[2].Choice, "6s");

    // Refused cash-outs record nothing; a game never needs a 37th roll, and one is a run-time error.
    roll("11111");
    game().ChooseLine("6s");
    game().CashOut();
    EXPECT_EQ(shadow.Rolls[3].Choice, "");
    world->store.Shadow.ShadowRollCount = ShadowRollCapacity;
    game().ToggleMark(1);
    game().Roll();
    EXPECT_THROW(game().StopRoll(), RunTimeError);

    // Other games record nothing.
    start("Practice", {"Ann"});
    roll("12345");
    EXPECT_EQ(shadow.ShadowRollCount, 0);
}

TEST_F(Game, TheShadowSeatIsOnTurnOnlyAsSeatTwoOfAShadowPlayGame) {
    struct Case {
        const char* type;
        bool seatTwo;
    } cases[] = {{"Shadow-Play", true}, {"Competition", false}, {"Shadow-Create", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        start(c.type, {"Ann", "Cid"});
        EXPECT_FALSE(game().ShadowSeatOnTurn());
        turn("66666", "6s");
        EXPECT_EQ(game().ShadowSeatOnTurn(), c.seatTwo);
        turn("66666", "6s");
        EXPECT_FALSE(game().ShadowSeatOnTurn());
    }
}

TEST_F(Game, AFinishedDuelIsOverFromItsStart) {
    start("Competition", {"Ann", "Bob"});
    roll("12345");
    game().ChooseLine("1s");
    world->store.Shadow.ShadowRollCount = 5;
    game().StartFinishedDuel();
    EXPECT_TRUE(game().GameOver());
    EXPECT_EQ(game().Choice(), "");
    EXPECT_EQ(world->store.Shadow.ShadowRollCount, 0);
    EXPECT_FALSE(game().DiceOnBoard());
    EXPECT_EQ(game().Roll(), Refusal::Ignored);
}

} // namespace
} // namespace mk::test
