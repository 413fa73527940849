/*
 * Drives the whole program through its first start with empty tables. StartProgram shows the
 * splash, and a tick of its timer opens the main menu with only the add-player option on. The test
 * adds a player through the modal add screen, checks that this player becomes administrator and
 * which options open up, and closes the menu so the shutdown screen saves and ends the program. It
 * then builds a new world and new screens and starts again to find the saved records.
 */
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "common/TestWorld.h"
#include "core/platform/DataFolderLock.h"
#include "core/platform/ProgramEnd.h"
#include "gui/app/Startup.h"
#include "gui/app/frmMain.h"
#include "gui/app/frmShutdown.h"
#include "gui/app/frmSplash.h"
#include "gui/roster/frmAdd.h"
#include "gui/widgets/FormTimer.h"

namespace mk {
namespace {

using test::Messages;

// The program from its first start in an empty folder: the first player becomes the administrator, the
// menu opens up, the records are saved, and the next start finds them.
class FirstStartJourneyTest : public test::WorldTest {
  protected:
    frmMain& startUp() {
        EXPECT_TRUE(StartProgram(*screens, lock));
        // Ticking the splash's timer by hand stands in for its delay, so the menu is open as soon
        // as startUp returns.
        screens->find<frmSplash>()->findChild<FormTimer*>("Timer1")->tick();
        frmMain* menu = screens->find<frmMain>();
        EXPECT_NE(menu, nullptr);
        return *menu;
    }
    static QLabel* option(frmMain& menu, int k) {
        return menu.findChild<QLabel*>(QString("lblOption_%1").arg(k));
    }
    static void choose(frmMain& menu, int k) {
        // The click goes to a point inside the label. The delay timer is then ticked so the chosen
        // option acts at once.
        QTest::mouseClick(option(menu, k), Qt::LeftButton, {}, QPoint(4, 4));
        menu.findChild<FormTimer*>("tmrInternetDelay")->tick();
    }
    static bool enabled(frmMain& menu, int k) { return option(menu, k)->isEnabled(); }
    void typeNewPlayer() {
        // The add screen is modal, so choosing option 4 blocks in its event loop. The queued call
        // runs inside that loop and fills the screen in while it is up.
        QTimer::singleShot(0, [this] {
            frmAdd* add = screens->find<frmAdd>();
            ASSERT_EQ(QApplication::activeModalWidget(), add);
            QTest::keyClicks(add->findChild<QLineEdit*>("txtPlayer"), "Ann");
            QTest::keyClicks(add->findChild<QLineEdit*>("txtComputer"), "DenPC");
            QTest::keyClicks(add->findChild<QLineEdit*>("txtPassword_1"), "ann-pw");
            QTest::keyClicks(add->findChild<QLineEdit*>("txtPassword_2"), "ann-pw");
            add->findChild<QPushButton*>("cmdOK")->click();
            if (screens->find<frmAdd>())
                screens->find<frmAdd>()->Unload(); // refused: leave the screen so the test can report
        });
    }

    DataFolderLock lock;
};

TEST_F(FirstStartJourneyTest, TheFirstPlayerBecomesAdministratorAndTheRecordsSurviveARestart) {
    frmMain& menu = startUp();
    // With no players yet, only option 4 (add a player) is on.
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(enabled(menu, k), k == 4) << k;

    typeNewPlayer();
    choose(menu, 4);
    ASSERT_EQ(Messages().shown.size(), 1u);
    EXPECT_EQ(Messages().last().title, "Administrator");
    EXPECT_EQ(world->store.Vitals[VitalsField::AdminName], "Ann");
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(enabled(menu, k), k == 1 || k == 4 || k == 6 || k == 7 || k == 8) << k;
    EXPECT_EQ(menu.findChild<QLabel*>("lblHostName")->text(), "DenPC");
    const std::string hostNumber = world->store.Vitals[VitalsField::HostNumber];

    menu.close();
    // Closing the menu brings up the shutdown screen. Its save timer writes the files and ends the
    // program by throwing ProgramEnded, once.
    EXPECT_THROW(screens->find<frmShutdown>()->findChild<FormTimer*>("tmrSave")->tick(), ProgramEnded);
    EXPECT_EQ(endings, 1);

    // The next start of the program.
    world = std::make_unique<World>();
    screens = std::make_unique<Screens>(*world);
    random.values = {0.75}; // would give another host number, were one drawn
    frmMain& again = startUp();
    EXPECT_EQ(world->store.Vitals[VitalsField::HostNumber], hostNumber);
    EXPECT_EQ(world->store.Vitals[VitalsField::AdminName], "Ann");
    EXPECT_EQ(world->store.PlayerCount, 1);
    EXPECT_TRUE(enabled(again, 1));
    EXPECT_FALSE(enabled(again, 5));
}

} // namespace
} // namespace mk
