// Every screen as a player sees it in the screens' font at 96 dots an inch: each fixed caption whole in
// its control, none covered by another control.

#include <QFontInfo>

#include "CaptionFit.h"
#include "EveryScreen.h"
#include "gui/widgets/Look.h"

namespace mk::test {
namespace {

using ScreenLookTest = EveryScreenTest;

TEST_F(ScreenLookTest, TheScreensFontIsDejaVuSansAt96DotsAnInch) {
    EveryScreen.front().whileShown(*world, *screens, [](Form& screen) {
        EXPECT_EQ(QFontInfo(screen.font()).family().toStdString(), ScreenFontFamily);
        EXPECT_EQ(screen.logicalDpiY(), 96);
    });
}

TEST_F(ScreenLookTest, EveryFixedCaptionIsShownWhole) {
    for (const ScreenCase& c : EveryScreen) {
        SCOPED_TRACE(c.screen);
        c.whileShown(*world, *screens, [](Form& screen) {
            const std::vector<ClippedCaption> clipped = ClippedCaptions(screen);
            EXPECT_TRUE(clipped.empty()) << Describe(clipped);
        });
        renewScreens();
    }
}

} // namespace
} // namespace mk::test
