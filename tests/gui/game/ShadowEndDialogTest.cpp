/*
 * Checks that taking the first end-of-game choice after a shadow duel closes the board and opens
 * the shadow screen that matches the game type: frmShadowPlay after a Shadow-Play duel,
 * frmShadowComplete after a Shadow-Play-Complete one. The second case is not played: completedDuel
 * writes the finished game straight into the world and shows the board.
 */
#include "gui/game/ShadowBoardFixture.h"
#include "gui/game/shadow/frmShadowComplete.h"
#include "gui/game/shadow/frmShadowPlay.h"

namespace mk::test {
namespace {

// "Play another" after a duel's game goes back to the shadow screen that loads the next file.
class ShadowEndDialog : public ShadowBoardTest {
  protected:
    // Builds a two-seat finished game with names, the Competition type and totals of 100 and 120,
    // then shows the board under CurrentForm frmGameboard.
    void completedDuel() {
        world->GameType = "Shadow-Play-Complete";
        world->NumberOfPlayers = "2";
        for (int seat = 1; seat <= 2; ++seat) {
            auto& row = world->CurrentGame[static_cast<std::size_t>(seat)];
            row[GameField::Player] = seat == 1 ? "Cid" : "Ann";
            row[GameField::Type] = "Competition";
            // The bounds are inclusive, so every field from Win through TotalPts is zeroed first;
            // TotalPts is then overwritten just below.
            for (std::size_t field = GameField::Win; field <= GameField::TotalPts; ++field)
                row[field] = "0";
            row[GameField::TotalPts] = seat == 1 ? "100" : "120";
        }
        world->CurrentForm = "frmGameboard";
        board = &screens->show<frmGameboard>();
    }
};

TEST_F(ShadowEndDialog, PlayAnotherOpensTheShadowScreenOfTheSameStep) {
    openDuel(OneRollGame());
    playDuel();
    EXPECT_EQ(endGame(0).choices.front(), "Play another SHADOW-PLAY game");
    EXPECT_EQ(screens->find<frmGameboard>(), nullptr);
    EXPECT_EQ(world->CurrentForm, "frmShadowPlay");
    ASSERT_NE(screens->find<frmShadowPlay>(), nullptr);
    EXPECT_TRUE(screens->find<frmShadowPlay>()->isVisible());

    // Leaves the first shadow screen unloaded under frmMain so the second half starts with no
    // shadow screen open.
    world->CurrentForm = "frmMain";
    screens->find<frmShadowPlay>()->Unload();
    completedDuel();
    EXPECT_EQ(endGame(0).choices.front(), "Play another SHADOW-PLAY-COMPLETE game");
    EXPECT_EQ(screens->find<frmGameboard>(), nullptr);
    EXPECT_EQ(world->CurrentForm, "frmShadowComplete");
    ASSERT_NE(screens->find<frmShadowComplete>(), nullptr);
    EXPECT_TRUE(screens->find<frmShadowComplete>()->isVisible());
}

} // namespace
} // namespace mk::test
