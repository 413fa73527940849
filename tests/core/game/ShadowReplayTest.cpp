#include <utility>
#include <vector>

#include "core/game/GameStateFixture.h"
#include "core/game/ShadowReplay.h"
#include "core/game/ShadowRollsFixture.h"
#include "core/platform/RunTimeError.h"

namespace mk::test {
namespace {

// The recorded creator as seat 2 of a "Shadow-Play" game, driven through the game's state as the
// board's timers drive it.
class Replay : public GameStateTest {
  protected:
    using Recorded = RecordedRoll;
    void record(const std::vector<Recorded>& rolls) { RecordRolls(world->store.Shadow, rolls); }

    void SetUp() override {
        GameStateTest::SetUp();
        replay_.emplace(*world, game());
    }

    void startDuel() {
        start("Shadow-Play", {"Ann", "Cid"});
        replay().Start();
    }

    // The shadow seat's roll: the shake draws what it draws (here always the 1s of the fallback
    // draws), the stop shows the recorded roll.
    ShadowNext shadowRoll() {
        EXPECT_TRUE(game().ShadowSeatOnTurn());
        EXPECT_EQ(game().Roll(), Refusal::None);
        game().ShakeDice();
        game().StopRoll();
        return replay().ShowRecordedRoll();
    }

    // Pick steps until the pick ends: the marks after each step.
    std::vector<std::string> pickAll() {
        std::vector<std::string> steps;
        for (int guard = 0; guard < 10; ++guard) {
            const bool ended = replay().PickStep();
            steps.push_back(marks() + (ended ? " end" : ""));
            if (ended)
                return steps;
        }
        ADD_FAILURE() << "the pick does not end";
        return steps;
    }

    ShadowReplay& replay() { return *replay_; }
    std::optional<ShadowReplay> replay_;
};

TEST_F(Replay, AOneRollTurnShowsTheRecordedDiceAndCashesOutTheRecordedLine) {
    record({{"66662", "4 of a kind"}});
    startDuel();
    turn("11111", "1s");
    EXPECT_TRUE(replay().CashOutWaits()); // nothing rolled yet
    EXPECT_EQ(shadowRoll(), ShadowNext::Choose);
    EXPECT_EQ(dice(), "66662");
    EXPECT_EQ(marks(), ".....");
    EXPECT_EQ(game().Choice(), "4 of a kind");
    EXPECT_EQ(replay().ReplayIndex(), 1);
    EXPECT_FALSE(replay().CashOutWaits());
    EXPECT_EQ(game().CashOut(), Refusal::None);
    EXPECT_EQ(seat(2)[GameField::FourKindPts], "96");
    EXPECT_EQ(seat(2)[GameField::RoundPts(1)], "96");
    EXPECT_EQ(game().CurrentPlayer(), 1);
    EXPECT_EQ(game().CurrentRound(), 2);
}

// Each pick step marks the next die whose face the creator's next roll changed; a step that finds
// none before passing die 5 ends the pick, and a pick that marked nothing marks one die all the same.
TEST_F(Replay, ThePickMarksTheChangedDiceOnePerStep) {
    struct Case {
        const char* shown;
        const char* next;
        std::vector<std::string> steps;
    } cases[] = {
        {"12345", "12345", {"x.... end"}},
        {"12345", "12346", {"....x", "....x end"}},
        {"12345", "62345", {"x....", "x.... end"}},
        {"12345", "14365", {".x...", ".x.x.", ".x.x. end"}},
        {"12345", "65342", {"x....", "xx...", "xx..x", "xx..x end"}},
        {"12345", "65432", {"x....", "xx...", "xxx..", "xxxx.", "xxxxx", "xxxxx end"}},
        {"66666", "66665", {"....x", "....x end"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.shown) + " -> " + c.next);
        record({{c.shown, ""}, {c.next, "? chance"}});
        startDuel();
        turn("11111", "1s");
        EXPECT_EQ(shadowRoll(), ShadowNext::Pick);
        EXPECT_EQ(game().Choice(), "");
        EXPECT_TRUE(replay().CashOutWaits());
        EXPECT_EQ(pickAll(), c.steps);

        // The roll that follows shows the creator's faces, whatever the shake drew.
        EXPECT_EQ(shadowRoll(), ShadowNext::Choose);
        EXPECT_EQ(dice(), c.next);
        EXPECT_EQ(game().RollNumber(), 2);
        EXPECT_EQ(game().CashOut(), Refusal::None);
    }
}

TEST_F(Replay, AThreeRollTurnReplaysEachRollAndThePickStartsAfreshEachTime) {
    record({{"12345", ""}, {"12366", ""}, {"66666", "5 of a kind"}});
    startDuel();
    turn("11111", "1s");
    EXPECT_EQ(shadowRoll(), ShadowNext::Pick);
    EXPECT_EQ(pickAll(), (std::vector<std::string>{"...x.", "...xx", "...xx end"}));
    EXPECT_EQ(shadowRoll(), ShadowNext::Pick);
    EXPECT_EQ(dice(), "12366");
    EXPECT_EQ(marks(), ".....");
    EXPECT_EQ(pickAll(), (std::vector<std::string>{"x....", "xx...", "xxx..", "xxx.. end"}));
    EXPECT_EQ(shadowRoll(), ShadowNext::Choose);
    EXPECT_EQ(replay().ReplayIndex(), 3);
    EXPECT_EQ(game().CashOut(), Refusal::None);
    EXPECT_EQ(seat(2)[GameField::FiveKindPts], "130");
}

// The recorded seat cannot be asked for another line: one it cannot take scores nothing, writes no
// line, keeps its running score for the round and passes the turn, where a seat at this computer is
// refused.
TEST_F(Replay, ARecordedChoiceThatNamesNoFreeLineScoresNothingAndPassesTheTurn) {
    struct Case {
        std::vector<Recorded> round2;
        const char* shownChoice;
    } cases[] = {
        {{{"66666", "6s"}}, "6s"},                                     // taken in round 1
        {{{"66666", "Sixes"}}, "Sixes"},                               // no line of the sheets
        {{{"66666", ""}, {"66666", ""}, {"66666", ""}}, ""},           // no line after the third roll
        {{{"66666", ""}, {"66666", ""}, {"66666", "TOTAL"}}, "TOTAL"}, // a sheet's total row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shownChoice);
        std::vector<Recorded> rolls = {{"66666", "6s"}};
        rolls.insert(rolls.end(), c.round2.begin(), c.round2.end());
        record(rolls);
        startDuel();
        turn("11111", "1s");
        ASSERT_EQ(shadowRoll(), ShadowNext::Choose);
        ASSERT_EQ(game().CashOut(), Refusal::None);
        turn("22222", "2s");

        for (std::size_t r = 0; r + 1 < c.round2.size(); ++r) {
            ASSERT_EQ(shadowRoll(), ShadowNext::Pick);
            pickAll();
        }
        ASSERT_EQ(shadowRoll(), ShadowNext::Choose);
        EXPECT_EQ(game().Choice(), c.shownChoice);
        const CurrentGameRow before = seat(2);
        EXPECT_EQ(game().CashOut(), Refusal::None);
        EXPECT_EQ(seat(2)[GameField::SixPts], "30");
        EXPECT_EQ(seat(2)[GameField::TotalPts], "30");
        EXPECT_EQ(seat(2)[GameField::RoundPts(2)], "30");
        for (std::size_t field = 1; field <= GameRecord::FieldCount; ++field)
            if (field != GameField::RoundPts(2)) {
                EXPECT_EQ(seat(2)[field], before[field]) << field;
            }
        EXPECT_EQ(game().SheetOf(2).Score(), 30);
        EXPECT_EQ(game().Column(2).upper[1], "30");
        EXPECT_EQ(game().Choice(), "");
        EXPECT_EQ(game().CurrentPlayer(), 1);
        EXPECT_EQ(game().CurrentRound(), 3);
        EXPECT_EQ(game().RollNumber(), 0);
    }
}

TEST_F(Replay, TheFirstRecordedChoiceOfTheGameMayNameNoLineToo) {
    record({{"12345", "nothing"}});
    startDuel();
    turn("11111", "1s");
    shadowRoll();
    EXPECT_EQ(game().CashOut(), Refusal::None);
    EXPECT_EQ(seat(2)[GameField::TotalPts], "0");
    EXPECT_EQ(seat(2)[GameField::RoundPts(1)], "0");
    EXPECT_FALSE(game().SheetOf(2).Scored());
    EXPECT_EQ(game().Column(2).score, "");
}

TEST_F(Replay, TheSeatsAtThisComputerAreStillRefusedAUsedLineOrNoLine) {
    record({{"66666", "6s"}, {"55555", "5s"}});
    startDuel();
    turn("66666", "6s");
    shadowRoll();
    game().CashOut();
    roll("66666");
    game().ChooseRecordedLine("6s"); // chosen before the roll, so never tested
    EXPECT_EQ(game().CashOut(), Refusal::LineUsed);
    EXPECT_EQ(game().CashOut(), Refusal::NoChoice);
    EXPECT_EQ(game().CurrentPlayer(), 1);
}

TEST_F(Replay, ReplayingOrPickingBeyondTheThirtySixthRollIsARunTimeError) {
    std::vector<Recorded> rolls(36, Recorded{"12345", ""});
    for (std::size_t r = 0; r < 36; r += 3)
        rolls[r + 2].choice = "? chance";
    record(rolls);
    startDuel();
    for (int round = 1; round <= 12; ++round) {
        turn("11111", Lines[round - 1]);
        for (int r = 1; r <= 2; ++r) {
            ASSERT_EQ(shadowRoll(), ShadowNext::Pick);
            pickAll();
        }
        ASSERT_EQ(shadowRoll(), ShadowNext::Choose);
        game().ChooseRecordedLine(Lines[round - 1]);
        ASSERT_EQ(game().CashOut(), Refusal::None);
    }
    EXPECT_TRUE(game().GameOver());
    EXPECT_EQ(replay().ReplayIndex(), 36);
    EXPECT_THROW(replay().ShowRecordedRoll(), RunTimeError);
    EXPECT_THROW(replay().PickStep(), RunTimeError);
}

TEST_F(Replay, ANewGameReplaysFromTheFirstRecordedRoll) {
    record({{"12345", ""}, {"12346", "? chance"}, {"22222", "2s"}});
    startDuel();
    turn("11111", "1s");
    shadowRoll();
    replay().PickStep(); // a pick left under way
    startDuel();
    turn("11111", "1s");
    EXPECT_EQ(replay().ReplayIndex(), 0);
    EXPECT_EQ(shadowRoll(), ShadowNext::Pick);
    EXPECT_EQ(dice(), "12345");
    EXPECT_EQ(pickAll(), (std::vector<std::string>{"....x", "....x end"}));
}

TEST_F(Replay, ARecordedDieThatIsNoNumberIsARunTimeErrorOfThePick) {
    record({{"12345", ""}, {"1234x", "? chance"}});
    startDuel();
    turn("11111", "1s");
    shadowRoll();
    EXPECT_THROW(pickAll(), RunTimeError);
}

} // namespace
} // namespace mk::test
