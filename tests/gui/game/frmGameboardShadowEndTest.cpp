#include <functional>

#include "gui/game/ShadowBoardFixture.h"
#include "gui/game/shadow/frmShadowComplete.h"
#include "gui/game/shadow/frmShadowPlay.h"

namespace mk::test {
namespace {

// "Play another" after a duel's game goes back to the shadow screen that loads the next file.
class ShadowEndDialog : public ShadowBoardTest {
  protected:
    void completedDuel() {
        world->GameType = "Shadow-Play-Complete";
        world->NumberOfPlayers = "2";
        for (int seat = 1; seat <= 2; ++seat) {
            auto& row = world->CurrentGame[static_cast<std::size_t>(seat)];
            row[GameField::Player] = seat == 1 ? "Cid" : "Ann";
            row[GameField::Type] = "Competition";
            for (std::size_t field = GameField::Win; field <= GameField::TotalPts; ++field)
                row[field] = "0";
            row[GameField::TotalPts] = seat == 1 ? "100" : "120";
        }
        world->CurrentForm = "frmGameboard";
        board = &screens->show<frmGameboard>();
    }
};

TEST_F(ShadowEndDialog, PlayAnotherOpensTheShadowScreenOfTheSameStep) {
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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        c.play();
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

} // namespace
} // namespace mk::test
