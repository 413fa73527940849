// Every screen as a player sees it in the screens' font at 96 dots an inch: each fixed caption whole in
// its control, none covered by another control; and each caption built from a player's name whole for
// the widest name a player can be given.

#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <algorithm>

#include "CaptionFit.h"
#include "EveryScreen.h"
#include "WidestNames.h"
#include "core/platform/CodePage.h"
#include "core/records/Roster.h"
#include "core/records/Words.h"
#include "gui/stats/frmGameStats.h"
#include "gui/widgets/Look.h"
#include "gui/widgets/NameWidth.h"

namespace mk::test {
namespace {

class ScreenLookTest : public EveryScreenTest {
  protected:
    void expectCaptionsWhole(const std::vector<ScreenCase>& cases) {
        for (const ScreenCase& c : cases) {
            SCOPED_TRACE(c.screen);
            c.whileShown(*world, *screens, [](Form& screen) {
                const std::vector<ClippedCaption> clipped = ClippedCaptions(screen);
                EXPECT_TRUE(clipped.empty()) << Describe(clipped);
            });
            renewScreens();
        }
    }
};

TEST_F(ScreenLookTest, TheScreensFontIsDejaVuSansAt96DotsAnInch) {
    EveryScreen.front().whileShown(*world, *screens, [](Form& screen) {
        EXPECT_EQ(QFontInfo(screen.font()).family().toStdString(), ScreenFontFamily);
        EXPECT_EQ(screen.logicalDpiY(), 96);
    });
}

TEST_F(ScreenLookTest, EveryFixedCaptionIsShownWhole) {
    expectCaptionsWhole(EveryScreen);
}

// The search finds names the create screen makes, different from each other, none narrower than the
// next; and the screens, which make room for their widest character eight times, make room for them.
TEST(WidestNames, AreNamesTheCreateScreenMakesAndTheScreensMakeRoomForThem) {
    const std::vector<std::string> names = WidestNames(4);
    ASSERT_EQ(names.size(), 4u);
    const QFont font(ScreenFontFamily, ScreenFontPointSize);
    const QFontMetricsF metrics(font);
    const auto width = [&](const std::string& name) { return metrics.horizontalAdvance(ToQt(name)); };
    for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_TRUE(IsCreatableName(names[i]));
        EXPECT_EQ(static_cast<int>(names[i].size()), MostNameCharacters);
        EXPECT_EQ(std::count(names.begin(), names.end(), names[i]), 1);
        if (i > 0) {
            EXPECT_LE(width(names[i]), width(names[i - 1]));
        }
    }
    EXPECT_GE(metrics.horizontalAdvance(WidestName(font)), width(names.front()));
}

// The first player, whom every screen shows, has the widest name; the others the widest that differ.
class WidestNameLookTest : public ScreenLookTest {
  protected:
    void SetUp() override {
        players = WidestNames(4);
        EveryScreenTest::SetUp();
        // The board's side panel compares with him.
        world->store.Memory[MemoryField::LastSidePanelPlayer] = players.front();
    }
};

TEST_F(WidestNameLookTest, EveryCaptionOfAPlayersNameIsShownWhole) {
    expectCaptionsWhole(EveryScreen);
    expectCaptionsWhole(ScreensAfterAStep);
}

// The check measures the game statistics' titles with their holder: he holds all of them, the
// single-game highs through his perfect games, each title with the widest figure its line reaches.
TEST_F(WidestNameLookTest, TheGameStatisticsNameHimForEveryTitle) {
    world->CurrentForm = ScreenKey::Main;
    Form& shown = screens->show<frmGameStats>();
    const auto caption = [&](const char* label) {
        return FromQt(shown.findChild<QLabel*>(label)->text()).value_or("?");
    };
    const std::string& him = players.front();
    EXPECT_EQ(caption("lblName_1"), him);
    EXPECT_EQ(caption("lblPercent_1"), "100.0%");
    EXPECT_EQ(caption("lblRightAvgHigh_0"), "438.00, " + him);
    EXPECT_EQ(caption("lblRightHigh_0"), "438, " + him);
    EXPECT_EQ(caption("lblOHighAvg"), "543.00");
    EXPECT_EQ(caption("lblOHighPlayer"), him);
}

// Names that look like markup, as another computer may send them: every label of every screen shows
// its text as written ("<u>Annie's Avg", not an underlined "Annie's Avg"; "<hr>" no rule).
class MarkupNameLookTest : public ScreenLookTest {
  protected:
    void SetUp() override {
        players = {"<u>Annie", "<h1>Ann", "<hr>", "<b>Bob"};
        EveryScreenTest::SetUp();
        world->store.Memory[MemoryField::LastSidePanelPlayer] = players.front();
    }
    void expectShownAsWritten(const std::vector<ScreenCase>& cases) {
        for (const ScreenCase& c : cases) {
            SCOPED_TRACE(c.screen);
            c.whileShown(*world, *screens, [&](Form& screen) {
                for (const QLabel* label : screen.findChildren<QLabel*>()) {
                    EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
                    if (label->text().contains(ToQt(players.front())))
                        ++shownNames;
                }
            });
            renewScreens();
        }
    }
    int shownNames = 0;
};

TEST_F(MarkupNameLookTest, EveryLabelShowsANameThatLooksLikeMarkupAsWritten) {
    expectShownAsWritten(EveryScreen);
    expectShownAsWritten(ScreensAfterAStep);
    EXPECT_GT(shownNames, 0);
}

} // namespace
} // namespace mk::test
