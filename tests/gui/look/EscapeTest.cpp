// A screen closes by its close box or its own buttons: Escape, which a dialog takes for a close, closes
// none (it closed the player statistics by accident, and the record editor with its edits unsaved).

#include <QTest>
#include <set>

#include "EveryScreen.h"

namespace mk::test {
namespace {

using EscapeTest = EveryScreenTest;

TEST_F(EscapeTest, EscapeClosesNoScreen) {
    for (const ScreenCase& c : EveryScreen) {
        SCOPED_TRACE(c.screen);
        Form& screen = c.open(*world, *screens);
        ASSERT_TRUE(screen.isVisible());
        // The key goes where the player's typing goes: the control with the focus, or the screen.
        QTest::keyClick(screen.focusWidget() ? screen.focusWidget() : &screen, Qt::Key_Escape);
        QTest::keyClick(&screen, Qt::Key_Escape);
        EXPECT_FALSE(screen.IsUnloaded());
        EXPECT_TRUE(screen.isVisible());
        EXPECT_EQ(endings + stops, 0);
        screens = std::make_unique<Screens>(*world);
    }
}

TEST_F(EscapeTest, TheCloseBoxStillCloses) {
    const std::set<std::string> closing = {
        "frmAdd",          "frmPlayerStats",  "frmGameStats",  "frmSavedFileLoc",     "frmAbout",
        "frmGameSettings", "frmShadowCreate", "frmShadowPlay", "frmRecordManipulate", "frmUpDownOthers"};
    for (const ScreenCase& c : EveryScreen) {
        if (!closing.contains(c.screen))
            continue;
        SCOPED_TRACE(c.screen);
        Form& screen = c.open(*world, *screens);
        screen.close();
        EXPECT_TRUE(screen.IsUnloaded());
        EXPECT_FALSE(screen.isVisible());
    }
}

} // namespace
} // namespace mk::test
