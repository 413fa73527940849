#include "core/game/GameStateFixture.h"
#include "core/platform/RunTimeError.h"

namespace mk::test {
namespace {

// One turn: rolls, marks, the shake and what may happen when.
using Turn = GameStateTest;

TEST_F(Turn, TheFirstRollRollsEveryDieAndLaterRollsOnlyTheMarkedOnes) {
    start("Practice", {"Ann"});
    EXPECT_EQ(game().RollNumber(), 0);
    EXPECT_FALSE(game().DiceOnBoard());
    roll("12345");
    EXPECT_EQ(dice(), "12345");
    EXPECT_EQ(game().RollNumber(), 1);
    EXPECT_TRUE(game().DiceOnBoard());

    // A second roll with no die marked is refused and changes nothing.
    EXPECT_EQ(game().Roll(), Refusal::NoDieMarked);
    EXPECT_EQ(game().RollNumber(), 1);
    EXPECT_FALSE(game().Shaking());

    for (int die : {2, 4, 4})
        EXPECT_EQ(game().ToggleMark(die), Refusal::None);
    EXPECT_EQ(marks(), ".x...");
    const int reseeds = random.reseeds;
    roll("6"); // one draw: only die 2 rolls
    EXPECT_EQ(dice(), "16345");
    EXPECT_EQ(random.reseeds, reseeds + 1);
    EXPECT_TRUE(random.values.empty());
    EXPECT_EQ(marks(), ".x..."); // marks stay for the next roll
    EXPECT_TRUE(game().RollOpen());

    game().ToggleMark(5);
    script("66");
    EXPECT_EQ(game().Roll(), Refusal::None);
    EXPECT_FALSE(game().RollOpen()); // the third roll closes the rolls at once
    EXPECT_EQ(game().ToggleMark(3), Refusal::Ignored);
    EXPECT_EQ(marks(), ".x..x"); // marked until the shake stops: they say which dice roll
    game().ShakeDice();
    game().StopRoll();
    EXPECT_EQ(dice(), "16346");
    EXPECT_EQ(game().RollNumber(), 3);
    EXPECT_EQ(marks(), ".....");
    EXPECT_EQ(game().Roll(), Refusal::Ignored);
    EXPECT_EQ(game().ToggleMark(3), Refusal::Ignored);
    EXPECT_EQ(marks(), ".....");
}

TEST_F(Turn, EveryShakeTickDrawsTheRollingDiceAgainAndTheLastOneCounts) {
    start("Practice", {"Ann"});
    script("1111122222");
    game().Roll();
    EXPECT_TRUE(game().Shaking());
    game().ShakeDice();
    EXPECT_EQ(dice(), "11111");
    game().ShakeDice();
    EXPECT_EQ(random.reseeds, 2); // the clock re-seeds before each tick's draws
    game().StopRoll();
    EXPECT_EQ(dice(), "22222");
    EXPECT_FALSE(game().Shaking());
    script("33333");
    game().ShakeDice(); // no roll shaking: nothing drawn
    game().StopRoll();
    EXPECT_EQ(dice(), "22222");
    EXPECT_EQ(random.values.size(), 5u);
}

TEST_F(Turn, AStopBeforeAnyShakeTickStillGivesTheRollItsOwnDice) {
    start("Practice", {"Ann"});
    script("33333");
    game().Roll();
    game().StopRoll();
    EXPECT_EQ(dice(), "33333");
    EXPECT_EQ(random.reseeds, 1);
}

TEST_F(Turn, ARollDuringTheShakeCountsAtOnceAsTheNextRoll) {
    start("Practice", {"Ann"});
    script("12345");
    game().Roll();
    game().ShakeDice();
    game().ToggleMark(1);
    script("6");
    EXPECT_EQ(game().Roll(), Refusal::None);
    EXPECT_EQ(game().RollNumber(), 2);
    game().StopRoll(); // the second roll had no tick yet: it draws its marked die once
    EXPECT_EQ(dice(), "62345");
}

TEST_F(Turn, TheNextTurnsFirstRollClearsTheMarksLeftFromTheLastTurn) {
    start("Competition", {"Ann", "Bob"});
    roll("12345");
    game().ToggleMark(3);
    game().ChooseLine("3s");
    game().CashOut();
    EXPECT_EQ(game().RollNumber(), 0);
    EXPECT_EQ(marks(), "..x.."); // kept, unseen, until the next first roll
    EXPECT_EQ(dice(), "12345");  // the dice too
    roll("66666");               // every die rolls
    EXPECT_EQ(marks(), ".....");
    EXPECT_EQ(dice(), "66666");
}

TEST_F(Turn, WhatEachActionDoesAtEachPointOfTheTurn) {
    // Steps of a turn and the answer of each action there; a refusal changes nothing but the choice.
    enum Point { BeforeRoll, Shaking, AfterRoll, AfterThirdRoll };
    struct Case {
        Point point;
        Refusal roll, mark, type, cashOut;
    } cases[] = {
        {BeforeRoll, Refusal::None, Refusal::None, Refusal::Ignored, Refusal::Ignored},
        {Shaking, Refusal::NoDieMarked, Refusal::None, Refusal::None, Refusal::Ignored},
        {AfterRoll, Refusal::NoDieMarked, Refusal::None, Refusal::None, Refusal::None},
        {AfterThirdRoll, Refusal::Ignored, Refusal::Ignored, Refusal::None, Refusal::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.point);
        start("Practice", {"Ann"});
        if (c.point == Shaking)
            game().Roll();
        if (c.point >= AfterRoll)
            roll("12345");
        if (c.point == AfterThirdRoll) {
            game().ToggleMark(1);
            roll("1");
            roll("1");
        }
        const bool shaking = game().Shaking();
        const Dice before = game().DieValue();
        EXPECT_EQ(game().CashOutOpen(), c.point != BeforeRoll);
        EXPECT_EQ(game().TypeDie(5, "6"), c.type);
        EXPECT_EQ(game().DieValue()[4], c.type == Refusal::None ? "6" : before[4]);
        game().ChooseLine("? chance");
        EXPECT_EQ(game().CashOut(), c.cashOut);
        EXPECT_EQ(game().Choice(), c.cashOut == Refusal::None ? "" : "? chance");
        EXPECT_EQ(game().SheetOf(1).Used(ScoreLine::Chance), c.cashOut == Refusal::None);
        if (c.cashOut == Refusal::None)
            continue; // the turn has passed
        EXPECT_EQ(game().Shaking(), shaking);
        EXPECT_EQ(game().ToggleMark(2), c.mark);
        game().ToggleMark(2); // as it was
        const int rolls = game().RollNumber();
        EXPECT_EQ(game().Roll(), c.roll);
        EXPECT_EQ(game().RollNumber(), rolls + (c.roll == Refusal::None));
    }
}

TEST_F(Turn, TheRefusalsSayWhatTheBoardHasAlwaysSaid) {
    EXPECT_EQ(RefusalMessage(Refusal::NoDieMarked), "Please pick the die you would like to roll!");
    EXPECT_EQ(RefusalMessage(Refusal::NoChoice), "Please select a legitimate choice!");
    EXPECT_EQ(RefusalMessage(Refusal::LineUsed), "You cannot Cashout because you already used this choice!");
    EXPECT_EQ(RefusalMessage(Refusal::None), "");
    EXPECT_EQ(RefusalMessage(Refusal::Ignored), "");
}

TEST_F(Turn, DieNumbersOutsideOneToFiveAreARunTimeError) {
    start("Practice", {"Ann"});
    EXPECT_THROW(game().ToggleMark(0), RunTimeError);
    EXPECT_THROW(game().Marked(6), RunTimeError);
    roll("12345");
    EXPECT_THROW(game().TypeDie(6, "1"), RunTimeError);
}

} // namespace
} // namespace mk::test
