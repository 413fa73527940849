// Every standing help label: the help screen it opens, modeless beside the main menu, the game setup
// and the gameboard, modal over every other screen; and help asked for while it is open, which always
// loads it anew for the new key.

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <functional>

#include "common/HelpScreen.h"
#include "common/HostedWorld.h"
#include "core/help/HelpKeys.h"
#include "core/platform/ProgramEnd.h"
#include "gui/app/Startup.h"
#include "gui/app/frmMain.h"
#include "gui/app/frmShutdown.h"
#include "gui/game/frmGameType.h"
#include "gui/game/frmGameboard.h"
#include "gui/roster/frmAdd.h"
#include "gui/roster/frmPassword.h"
#include "gui/roster/frmRemove.h"
#include "gui/stats/frmGameStats.h"
#include "gui/stats/frmPlayerStats.h"
#include "gui/stats/frmSkill.h"
#include "gui/widgets/FormTimer.h"

namespace mk::test {
namespace {

class OpenHelpTest : public HostedWorldTest {
  protected:
    void SetUp() override {
        HostedWorldTest::SetUp();
        for (const char* name : {"Ann", "Bob"})
            addActivePlayer(name, "pw");
    }

    // A fresh hub, as a new run of the program has.
    void restart() {
        // A new hub replaces the old one; posted deferred deletes then run at once, so objects
        // scheduled with deleteLater in the last case are gone before this one finds or counts
        // screens.
        screens = std::make_unique<Screens>(*world);
        RegisterAppScreens(*screens);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    frmMain& openMenu() {
        world->CurrentForm = "frmMain";
        return screens->show<frmMain>();
    }
    frmGameType& openSetup() {
        world->CurrentForm = "frmGameType";
        return screens->show<frmGameType>();
    }
    frmGameboard& openBoard() {
        // The board needs a game set up first: a one-player "Practice" game for Ann.
        world->GameType = "Practice";
        world->NumberOfPlayers = "1";
        world->GamePlayers[0] = {"Ann", "4242"};
        world->CurrentForm = "frmGameboard";
        return screens->show<frmGameboard>();
    }
    static void click(Form& screen, const char* label) {
        QLabel* link = screen.findChild<QLabel*>(label);
        ASSERT_NE(link, nullptr) << label;
        // A missing label stops the test and names the label.
        QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(3, 3));
    }
    frmCommonText* help() { return screens->find<frmCommonText>(); }
    // The help screens on screen: one at most.
    int helpWindowsShown() const {
        int shown = 0;
        for (QWidget* window : QApplication::topLevelWidgets())
            shown += window->objectName() == "frmCommonText" && window->isVisible();
        return shown;
    }
    static std::string start(const std::string& title, int breaks = 3) {
        // The text a help page must begin with: breaks CRLF pairs, then the title on its own line;
        // start("GAMEBOARD") gives "\r\n\r\n\r\nGAMEBOARD\r\n".
        std::string text;
        for (int i = 0; i < breaks; ++i)
            text += "\r\n";
        return text + title + "\r\n";
    }
};

// One help label: how its screen is opened, the label's name, whether its help is modal, the
// CurrentForm expected while help is up, and the page's first title.
struct LinkCase {
    const char* name;
    std::function<Form&()> open;
    const char* label;
    bool modal;
    std::string currentForm; // while the help screen is up
    std::string firstTitle;
};

TEST_F(OpenHelpTest, EachLinkOpensItsSectionsModelessBesideOrModalOverItsScreen) {
    // A generic lambda that just shows screen F; its template argument cannot be deduced, so cases
    // call it as "template operator()<F>()".
    const auto plain = [this]<class F>() -> Form& { return screens->show<F>(); };
    const LinkCase cases[] = {
        {"menu label", [this]() -> Form& { return openMenu(); }, "lblHelp", false, "frmMain",
         "In The Beginning"},
        {"menu picture", [this]() -> Form& { return openMenu(); }, "pctHelp", false, "frmMain",
         "In The Beginning"},
        {"game setup", [this]() -> Form& { return openSetup(); }, "lblHelp", false, "frmMain", "Play A Game"},
        {"gameboard", [this]() -> Form& { return openBoard(); }, "lblHelp", false, "frmGameboard",
         "GAMEBOARD"},
        {"create player", [&]() -> Form& { return plain.template operator()<frmAdd>(); }, "lblHelp", true,
         "frmAdd", "Create A Player"},
        {"retire player", [&]() -> Form& { return plain.template operator()<frmRemove>(); }, "lblHelp", true,
         "frmRemove", "Retire Player"},
        {"password change", [&]() -> Form& { return plain.template operator()<frmPassword>(); }, "lblHelp",
         true, "frmPassword", "Password Change"},
        {"game statistics", [&]() -> Form& { return plain.template operator()<frmGameStats>(); }, "lblHelp",
         true, "frmGameStats", "Look At Game Stats"},
        {"player statistics", [&]() -> Form& { return plain.template operator()<frmPlayerStats>(); },
         "lblHelp", true, "frmPlayerStats", "Look at Player Stats"},
        {"skill evaluation",
         [this]() -> Form& {
             screens->show<frmPlayerStats>(); // the evaluation reads the player statistics beneath it
             return screens->show<frmSkill>();
         },
         "lblHelp", true, "frmSkill", "Skill Evaluate"},
    };
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        Form& screen = c.open();
        // The "In The Beginning" page starts after two breaks, every other page after three.
        const int breaks = c.firstTitle == "In The Beginning" ? 2 : 3;
        if (c.modal) {
            // CloseHelpWhenShown records what the modal help showed and closes it, so the click
            // returns with no help screen left behind.
            SeenHelp seen;
            CloseHelpWhenShown(*screens, seen);
            click(screen, c.label);
            EXPECT_TRUE(seen.shown);
            EXPECT_TRUE(seen.modal);
            EXPECT_EQ(seen.currentForm, c.currentForm);
            EXPECT_TRUE(seen.text.starts_with(start(c.firstTitle, breaks))) << seen.text.substr(0, 40);
            EXPECT_EQ(help(), nullptr);
        } else {
            click(screen, c.label);
            ASSERT_NE(help(), nullptr);
            EXPECT_TRUE(help()->isVisible());
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr); // the caller stays usable
            EXPECT_EQ(world->CurrentForm, c.currentForm);
            EXPECT_TRUE(HelpShown(*help()).starts_with(start(c.firstTitle, breaks)));
            // Closed so the next case starts with no help screen up.
            help()->close();
        }
        // In either mode the screen that owns the label stays visible.
        EXPECT_TRUE(screen.isVisible());
    }
}

TEST_F(OpenHelpTest, TheMenuShowsTheHourglassWhileItsHelpOpens) {
    frmMain& menu = openMenu();
    // Watches every object in the application and notes, when the help screen gets its Show event,
    // whether the wait cursor is set; returning false lets every event go on.
    struct ShowWatch : QObject {
        bool hourglass = false;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Show && watched->objectName() == "frmCommonText")
                hourglass = QApplication::overrideCursor() &&
                            QApplication::overrideCursor()->shape() == Qt::WaitCursor;
            return false;
        }
    } watch;
    qApp->installEventFilter(&watch);
    click(menu, "lblHelp");
    qApp->removeEventFilter(&watch);
    EXPECT_TRUE(watch.hourglass);
    // By the time the click returns, no override cursor is left set.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Help clicked twice: the second click loads the help anew, so CurrentForm never stays on a help key.

TEST_F(OpenHelpTest, MenuHelpClickedTwiceThenTheMenusCloseSavesAndEnds) {
    frmMain& menu = openMenu();
    click(menu, "lblHelp");
    // QPointer turns null if this screen is deleted, so the check below passes whether the old
    // help was deleted or replaced, and fails only if it is reused.
    const QPointer<frmCommonText> first = help();
    click(menu, "pctHelp");
    EXPECT_NE(help(), first.data());
    EXPECT_EQ(helpWindowsShown(), 1);
    EXPECT_EQ(world->CurrentForm, "frmMain");
    // Closing the menu moves to the shutdown screen, whose save timer ends the program by throwing
    // ProgramEnded; the data file pl1.ini is non-empty afterwards.
    menu.close();
    EXPECT_EQ(world->CurrentForm, "frmShutdown");
    frmShutdown* saving = screens->find<frmShutdown>();
    ASSERT_NE(saving, nullptr);
    EXPECT_THROW(saving->findChild<FormTimer*>("tmrSave")->tick(), ProgramEnded);
    EXPECT_EQ(endings, 1);
    EXPECT_FALSE(readDataFile("pl1.ini").empty());
}

TEST_F(OpenHelpTest, BoardHelpClickedTwiceThenTheBoardStillRefusesItsClose) {
    frmGameboard& board = openBoard();
    click(board, "lblHelp");
    click(board, "lblHelp");
    EXPECT_EQ(helpWindowsShown(), 1);
    EXPECT_EQ(world->CurrentForm, "frmGameboard");
    // The board refuses its close even after help was asked for twice: it stays the same visible
    // object and no game is recorded.
    board.close();
    EXPECT_EQ(screens->find<frmGameboard>(), &board);
    EXPECT_TRUE(board.isVisible());
    EXPECT_EQ(world->store.GameCount, 0);
}

TEST_F(OpenHelpTest, SetupHelpClickedTwiceThenTheSetupsCloseReturnsToTheMenu) {
    frmGameType& setup = openSetup();
    click(setup, "lblHelp");
    click(setup, "lblHelp");
    EXPECT_EQ(helpWindowsShown(), 1);
    EXPECT_EQ(world->CurrentForm, "frmMain");
    setup.close();
    EXPECT_EQ(screens->find<frmGameType>(), nullptr);
    ASSERT_NE(screens->find<frmMain>(), nullptr);
    EXPECT_TRUE(screens->find<frmMain>()->isVisible());
    EXPECT_EQ(world->CurrentForm, "frmMain");
}

TEST_F(OpenHelpTest, HelpFromAModalScreenReplacesTheMenusHelpBlockedBehindIt) {
    frmMain& menu = openMenu();
    click(menu, "lblHelp");
    const QPointer<frmCommonText> menuHelp = help();
    ASSERT_FALSE(menuHelp.isNull());
    SeenHelp seen;
    bool addShown = false;
    // Fires in the first event loop that runs after it is queued, here the one frmAdd runs while
    // modal; if frmAdd is not found, addShown stays false and the checks below fail.
    QTimer::singleShot(0, [&] {
        frmAdd* add = screens->find<frmAdd>();
        addShown = add && QApplication::activeModalWidget() == add;
        if (!add)
            return;
        CloseHelpWhenShown(*screens, seen);
        click(*add, "lblHelp");
        // Once frmAdd's modal help opens, the menu's modeless help must be deleted or unloaded;
        // QPointer lets this be checked without touching a deleted screen.
        EXPECT_TRUE(menuHelp.isNull() || menuHelp->IsUnloaded());
        add->close();
    });
    QTest::mouseClick(menu.findChild<QLabel*>("lblOption_4"), Qt::LeftButton, {}, QPoint(4, 4));
    menu.findChild<FormTimer*>("tmrInternetDelay")->tick();
    EXPECT_TRUE(addShown);
    EXPECT_TRUE(seen.modal);
    EXPECT_EQ(seen.currentForm, "frmAdd");
    EXPECT_EQ(seen.text, HelpPageFor("frmCommonText-frmAdd").text);
    // After frmAdd closes, no help screen is shown and CurrentForm is back on the menu's key.
    EXPECT_EQ(helpWindowsShown(), 0);
    EXPECT_EQ(world->CurrentForm, "frmMain");
}

} // namespace
} // namespace mk::test
