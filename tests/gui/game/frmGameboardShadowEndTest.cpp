/*
 * Tests that "Play another" in the board's end dialog closes the board and shows the shadow screen
 * for the duel's step: frmShadowPlay after a played duel, frmShadowComplete after a completed
 * duel's results are shown. completedDuel seeds a finished two-seat duel and opens the board
 * directly, while the other case goes through openDuel and playDuel. A second test leaves the
 * statistics full after the duel and checks that another duel is refused with a message and a
 * return to frmGameType.
 */
#include <functional>

#include "gui/game/ShadowBoardFixture.h"
#include "gui/game/frmGameType.h"
#include "gui/game/shadow/frmShadowComplete.h"
#include "gui/game/shadow/frmShadowPlay.h"

namespace mk::test {
namespace {

// "Play another" after a duel's game goes back to the shadow screen that loads the next file.
class ShadowEndDialog : public ShadowBoardTest {
  protected:
    // Seats 1 and 2 become a finished "Shadow-Play-Complete" duel. Every field from Win to
    // TotalPts is zeroed, and then the totals are set, so Cid has 100 and Ann has 120.
    void completedDuel() {
        world->GameType = "Shadow-Play-Complete";
        world->NumberOfPlayers = "2";
        for (int seat = 1; seat <= 2; ++seat) {
            auto& row = world->CurrentGame[static_cast<std::size_t>(seat)];
            row[GameField::Player] = seat == 1 ? "Cid" : "Ann";
            row[GameField::Type] = "Competition";
            // The loop relies on Win through TotalPts being consecutive indices. It also zeroes
            // TotalPts, which the line below then overwrites.
            for (std::size_t field = GameField::Win; field <= GameField::TotalPts; ++field)
                row[field] = "0";
            row[GameField::TotalPts] = seat == 1 ? "100" : "120";
        }
        world->CurrentForm = "frmGameboard";
        board = &screens->show<frmGameboard>();
    }
};

TEST_F(ShadowEndDialog, PlayAnotherOpensTheShadowScreenOfTheSameStep) {
    // Each case pairs the first choice the end dialog should offer with how the game is reached,
    // the CurrentForm name expected after leaving, and a finder for that screen.
    const struct {
        const char* choice;
        std::function<void()> play;
        const char* screen;
        std::function<Form*()> find;
    } cases[] = {
        {"Play another SHADOW-PLAY game",
         [this] {
             openDuel(OneRollGame());
             playDuel();
         },
         "frmShadowPlay", [this] { return screens->find<frmShadowPlay>(); }},
        {"Play another SHADOW-PLAY-COMPLETE game", [this] { completedDuel(); }, "frmShadowComplete",
         [this] { return screens->find<frmShadowComplete>(); }},
    };
    // The cases share one fixture, so each one ends by setting CurrentForm back to "frmMain" and
    // unloading the screen it opened.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        c.play();
        // Taking the end dialog must close the board as well as offer the step's own "Play
        // another" text first.
        EXPECT_EQ(endGame(0).choices.front(), c.choice);
        EXPECT_EQ(screens->find<frmGameboard>(), nullptr);
        EXPECT_EQ(world->CurrentForm, c.screen);
        Form* shown = c.find();
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->isVisible());
        world->CurrentForm = "frmMain";
        shown->Unload();
    }
}

// The next duel's creator is known only once his file is read: another duel is played only while the
// statistics have room for him.
TEST_F(ShadowEndDialog, PlayAnotherDuelNeedsRoomForTheNextCreatorsStatistics) {
    // Two slots are left free, and the duel's two players take them, as the assertion below
    // checks. The next creator would need a third slot, so the message reads 0 of room against 1
    // that could be added.
    fillStats(StatsCapacity - 2, {"Ann", "Cid"});
    openDuel(OneRollGame());
    playDuel();
    ASSERT_EQ(world->store.StatsCount, StatsCapacity); // Ann and Cid, each folded
    Messages().clear();
    endGame(0);
    // Only the refusal is shown, and the board gives way to the game-type screen instead of a
    // shadow screen.
    ASSERT_EQ(Messages().shown.size(), 1u);
    EXPECT_EQ(Messages().last().text,
              "You only have room for the statistics of 0 more player(s), and this game "
              "could add 1! Play with players who have statistics already, or make "
              "room in the statistics first.");
    EXPECT_EQ(screens->find<frmGameboard>(), nullptr);
    ASSERT_NE(screens->find<frmGameType>(), nullptr);
    EXPECT_TRUE(screens->find<frmGameType>()->isVisible());
}

} // namespace
} // namespace mk::test
