// The game statistics opened from the gameboard's "GameStats" link, on the prepared table: over a game
// in play, and over the end of a game while its wait runs. The board keeps its close guard and its
// timers wait while the screen is up.

#include "GameStatsScreenChecks.h"
#include "core/stats/GameStatsFigures.h"
#include "gui/app/frmMain.h"
#include "gui/game/GameboardFixture.h"
#include "reference/GameStatsTables.h"

namespace mk::test {
namespace {

// The lines in playing order, the upper sheet's rows, then the lower sheet's.
constexpr std::pair<const char*, int> Lines[12] = {
    {"msfNumbers", 1},   {"msfNumbers", 2},   {"msfNumbers", 3},   {"msfNumbers", 4},
    {"msfNumbers", 5},   {"msfNumbers", 6},   {"msfBlackjack", 1}, {"msfBlackjack", 2},
    {"msfBlackjack", 3}, {"msfBlackjack", 4}, {"msfBlackjack", 5}, {"msfBlackjack", 6}};

class GameStatsFromBoard : public GameboardTest {
  protected:
    void SetUp() override {
        GameboardTest::SetUp();
        reference::FillPreparedTable(world->store);
    }

    // Clicks "GameStats"; act runs while the screen it opens is up, which is then closed.
    void lookAtGameStats(const std::function<void(frmGameStats&)>& act) {
        bool acted = false;
        whileModal<frmGameStats>(
            [&](frmGameStats& screen) {
                acted = true;
                EXPECT_EQ(QApplication::activeModalWidget(), &screen) << "not modal";
                act(screen);
                screen.close();
            },
            [&] { click(label("lblGameStats")); });
        EXPECT_TRUE(acted);
        EXPECT_EQ(screens->find<frmGameStats>(), nullptr);
    }

    void playWholeGame() {
        for (const auto& [sheet, row] : Lines)
            turn("66666", sheet, row);
    }
};

TEST_F(GameStatsFromBoard, OverAGameInPlayItShowsTheFiguresAndTheBoardStillRefusesItsCloseBox) {
    open("Competition", {"Ann", "Bob"});
    turn("66666", "msfNumbers", 1);
    turn("55555", "msfNumbers", 2);
    turn("44444", "msfNumbers", 3);
    lookAtGameStats([&](frmGameStats& screen) {
        ExpectShown(screen, reference::PreparedTableCaptions());
        ExpectFixedLook(screen);
        EXPECT_EQ(world->CurrentForm, "frmGameboard");
    });
    // The screen gives back what it found: "frmMain" would let the next close quit the game.
    EXPECT_EQ(world->CurrentForm, "frmGameboard");
    board->close();
    EXPECT_EQ(screens->find<frmGameboard>(), board);
    EXPECT_TRUE(board->isVisible());
    EXPECT_EQ(world->store.GameCount, 6);
    EXPECT_EQ(caption("lblPlayer"), "Bob");
    turn("33333", "msfNumbers", 4);
    EXPECT_EQ(caption("lblPlayer"), "Ann");
    EXPECT_EQ(caption("lblRound"), "3");
}

TEST_F(GameStatsFromBoard, AtTheEndOfAGameTheWaitIsHeldWhileItIsUpAndTheFiguresHoldTheGame) {
    open("Self-Challenge", {"Ann"});
    playWholeGame();
    ASSERT_EQ(world->store.GameCount, 7);
    ASSERT_TRUE(timer("tmrEndGame")->isEnabled());
    const GameStatsCaptions withTheGame = GameStatsFigures(world->store);
    EXPECT_EQ(withTheGame.TGames, "103");
    lookAtGameStats([&](frmGameStats& screen) {
        EXPECT_FALSE(timer("tmrEndGame")->isEnabled());
        ExpectShown(screen, withTheGame);
    });
    EXPECT_EQ(screens->find<frmGameboard>(), board);
    EXPECT_TRUE(timer("tmrEndGame")->isEnabled());
    EXPECT_TRUE(endGame(2).shown);
    EXPECT_EQ(screens->find<frmGameboard>(), nullptr);
    EXPECT_TRUE(screens->find<frmMain>() && screens->find<frmMain>()->isVisible());
    EXPECT_EQ(world->CurrentForm, "frmMain");
}

TEST_F(GameStatsFromBoard, TheLinkStandsBetweenSettingsAndHelp) {
    open("Competition", {"Ann", "Bob"});
    QLabel* link = label("lblGameStats");
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->text(), "GameStats");
    EXPECT_EQ(ForeColor(link), VbBlue);
    EXPECT_TRUE(link->font().underline());
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_LE(link->fontMetrics().horizontalAdvance(link->text()), link->contentsRect().width());
    const QRect settings = label("lblSettings")->geometry(), help = label("lblHelp")->geometry();
    EXPECT_EQ(link->y(), settings.y());
    EXPECT_GT(link->x(), settings.right());
    EXPECT_LT(link->geometry().right(), help.x());
    for (QWidget* other : board->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (other != link && other->isVisibleTo(board)) {
            EXPECT_FALSE(other->geometry().intersects(link->geometry())) << other->objectName().toStdString();
        }
}

} // namespace
} // namespace mk::test
