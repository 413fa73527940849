/*
 * Checks that each screen of the program, and every widget inside it, uses the DejaVu Sans font
 * family. The template builds each screen type in turn from the shared screens and checks it, and
 * the trace names the screen when a check fails.
 */
#include <QWidget>
#include <gtest/gtest.h>

#include "common/TestWorld.h"
#include "core/records/Words.h"
#include "gui/app/frmMain.h"
#include "gui/app/frmShutdown.h"
#include "gui/app/frmSplash.h"
#include "gui/game/frmGameComplete.h"
#include "gui/game/frmGameSettings.h"
#include "gui/game/frmGameType.h"
#include "gui/game/frmGameboard.h"
#include "gui/game/frmGameboardChoice.h"
#include "gui/roster/frmAdd.h"
#include "gui/roster/frmPassword.h"
#include "gui/roster/frmRemove.h"

namespace mk {
namespace {

class FormFontTest : public test::WorldTest {
  protected:
    // Every control of the screen, and the screen itself, in the screens' font family.
    template <class F> void expectScreenFont() {
        F& screen = screens->get<F>();
        SCOPED_TRACE(screen.objectName().toStdString());
        EXPECT_EQ(screen.font().family().toStdString(), "DejaVu Sans");
        // The template keyword is needed because the screen's type depends on F, and the failure
        // message names the child widget.
        for (const QWidget* control : screen.template findChildren<QWidget*>())
            EXPECT_EQ(control->font().family().toStdString(), "DejaVu Sans")
                << control->objectName().toStdString();
    }
};

TEST_F(FormFontTest, EveryScreenAndEveryControlIsInTheScreensFontFamily) {
    // The records are set up first, so any screen that reads the tables while loading finds them
    // filled.
    initEveryRecord();
    world->CurrentForm = ScreenKey::Main; // the menu: no other screen acts on its load
    expectScreenFont<frmSplash>();
    expectScreenFont<frmMain>();
    expectScreenFont<frmShutdown>();
    expectScreenFont<frmAdd>();
    expectScreenFont<frmRemove>();
    expectScreenFont<frmPassword>();
    expectScreenFont<frmGameType>();
    expectScreenFont<frmGameboard>();
    expectScreenFont<frmGameboardChoice>();
    expectScreenFont<frmGameSettings>();
    expectScreenFont<frmGameComplete>();
}

} // namespace
} // namespace mk
