// The game statistics screen's layout: no two controls overlap, every control lies inside its frame or
// the window, and every caption fits its label at its longest: names of 8 wide letters, averages and
// highs of three digits, totals of eight.

#include <QGroupBox>
#include <QLabel>
#include <QTest>

#include "GameStatsScreenChecks.h"
#include "common/TestWorld.h"
#include "core/records/Words.h"
#include "core/util/Numbers.h"
#include "reference/GameStatsTables.h"

namespace mk::test {
namespace {

class GameStatsLook : public WorldTest {
  protected:
    frmGameStats& open() {
        // The screen is shown as if opened from the main menu, with CurrentForm naming that menu.
        world->CurrentForm = "frmMain";
        frmGameStats& screen = screens->show<frmGameStats>();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&screen));
        return screen;
    }
};

// Five players with the widest names, each holding titles at their widest values.
void FillWidest(RecordStore& store) {
    const char* names[] = {"WWWWWWWW", "MMMMMMMM", "WMWMWMWM", "MWMWMWMW", "WWWWMMMM"};
    for (std::size_t p = 0; p < std::size(names); ++p) {
        reference::AddRosterEntry(store, names[p], PlayerStatus::Active);
        StatsRecord& stats = reference::AddStatsRecord(store, names[p], "19999999", "19999999");
        // Player p gets the digit 4 + p, so its untitled figures run from 488.88 and 488 for p = 0
        // to 888.88 and 888 for p = 4. Each of these stays below the 999.99 and 999 of a title.
        const std::string digit = std::to_string(4 + p);
        for (std::size_t line = 0; line < GameStatsLines.size(); ++line)
            if (line % std::size(names) == p) {
                stats[GameStatsLines[line].average] = "999.99";
                stats[GameStatsLines[line].high] = "999";
            } else {
                stats[GameStatsLines[line].average] = digit + "88.88";
                stats[GameStatsLines[line].high] = digit + "88";
            }
        // Every group figure has three digits and a ten-character date, the widest each caption
        // takes.
        for (const GameStatsGroup& group : GameStatsGroups) {
            stats[group.pointAvg] = digit + "88.88";
            stats[group.highScore] = digit + "88";
            stats[group.highScoreDate] = "12/28/2026";
        }
    }
    reference::AddGameRecord(store, names[0]);
}

TEST_F(GameStatsLook, NoTwoControlsOverlapAndEachLiesInsideItsParent) {
    frmGameStats& screen = open();
    const QList<QWidget*> parents = {
        &screen, screen.findChild<QGroupBox*>("fraHits"), screen.findChild<QGroupBox*>("Frame1"),
        screen.findChild<QGroupBox*>("Frame2"), screen.findChild<QGroupBox*>("Frame3")};
    for (QWidget* parent : parents) {
        ASSERT_NE(parent, nullptr);
        const QList<QWidget*> children = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        EXPECT_FALSE(children.empty());
        // The window counts its whole rect, while a group box counts only its contentsRect. Its
        // children must therefore stay clear of its border and title.
        const QRect inside = parent == &screen ? parent->rect() : parent->contentsRect();
        for (QWidget* child : children) {
            const std::string name = child->objectName().toStdString();
            EXPECT_TRUE(inside.contains(child->geometry())) << name;
            for (QWidget* other : children)
                if (other != child) {
                    EXPECT_FALSE(child->geometry().intersects(other->geometry()))
                        << name << " and " << other->objectName().toStdString();
                }
        }
    }
}

TEST_F(GameStatsLook, EveryCaptionFitsItsLabelAtItsLongest) {
    FillWidest(world->store);
    frmGameStats& screen = open();
    // Every label shows its widest: each name of 8 wide letters holds a title.
    const GameStatsCaptions shown = GameStatsFigures(world->store);
    // The five records' 19999999 add up to the eight-digit total 99999995.
    EXPECT_EQ(shown.TGames, "99999995");
    EXPECT_EQ(shown.Lines[0].AvgHigh, "999.99, WWWWWWWW");
    // Every prominence row must hold an eight-letter name, so each of the five players holds at
    // least one title.
    for (const GameStatsProminenceRow& row : shown.Prominence)
        EXPECT_EQ(row.Name.size(), 8u);
    ExpectShown(screen, shown);
    for (QLabel* label : screen.findChildren<QLabel*>()) {
        const std::string name = label->objectName().toStdString();
        // A wrapped label is judged by the height its text needs at its width. Every other label
        // is judged by its one-line width and font height.
        if (label->wordWrap()) {
            EXPECT_LE(label->heightForWidth(label->contentsRect().width()), label->contentsRect().height())
                << name;
            continue;
        }
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
            << name;
        EXPECT_LE(label->fontMetrics().height(), label->contentsRect().height()) << name;
    }
    // A frame's title may take at most half the frame's width.
    for (QGroupBox* frame : screen.findChildren<QGroupBox*>())
        EXPECT_LE(frame->fontMetrics().horizontalAdvance(frame->title()), frame->width() / 2)
            << frame->objectName().toStdString();
    // The widest shares: every title of one player.
    EXPECT_LE(Label(screen, "lblPercent_1")->fontMetrics().horizontalAdvance("100.0%"),
              Label(screen, "lblPercent_1")->contentsRect().width());
}

} // namespace
} // namespace mk::test
