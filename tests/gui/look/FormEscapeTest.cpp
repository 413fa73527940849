// A screen closes by its close box or its own buttons: Escape, which a dialog takes for a close, closes
// none (it closed the player statistics by accident, and the record editor with its edits unsaved).

#include <QTest>
#include <set>

#include "EveryScreen.h"

namespace mk::test {
namespace {

using FormEscapeTest = EveryScreenTest;

TEST_F(FormEscapeTest, EscapeClosesNoScreen) {
    onEveryScreen([](Form& screen) {
        // The key goes where the player's typing goes: the control with the focus, or the screen.
        QTest::keyClick(screen.focusWidget() ? screen.focusWidget() : &screen, Qt::Key_Escape);
        QTest::keyClick(&screen, Qt::Key_Escape);
        EXPECT_FALSE(screen.IsUnloaded());
        EXPECT_TRUE(screen.isVisible());
    });
}

TEST_F(FormEscapeTest, TheCloseBoxStillCloses) {
    const std::set<std::string> closing = {"frmAdd",
                                           "frmPlayerStats",
                                           "frmGameStats",
                                           "frmAbout",
                                           "frmGameSettings",
                                           "frmShadowCreate",
                                           "frmShadowPlay",
                                           "frmUpDownOthers",
                                           "frmRecordManipulate",
                                           "frmSavedFileLoc (play files)"};
    for (const ScreenCase& c : EveryScreen) {
        if (!closing.contains(c.screen))
            continue;
        SCOPED_TRACE(c.screen);
        bool closed = false;
        c.whileShown(*world, *screens, [&](Form& screen) {
            screen.close();
            closed = screen.IsUnloaded() && !screen.isVisible();
        });
        EXPECT_TRUE(closed);
    }
}

} // namespace
} // namespace mk::test
