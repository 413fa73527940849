/*
 * Drives the main menu screen with Qt's test tools, over a hosted world whose record tables each
 * test fills. Helpers add players and games, open the menu, find its controls by object name and
 * click them. An option arms tmrInternetDelay, and a test fires it with tick instead of waiting.
 * Screens that the menu opens modally are caught and closed by a callback queued beforehand, which
 * runs inside their own event loop. The tests check the options that the tables enable, the
 * captions and colours, the random wait, the saving and ending exits, the mouse highlighting, and
 * the hidden test frame with its record doubling.
 */
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "common/HostedWorld.h"
#include "core/platform/Paths.h"
#include "core/platform/ProgramEnd.h"
#include "core/records/DataFiles.h"
#include "core/util/Numbers.h"
#include "gui/app/frmMain.h"
#include "gui/app/frmShutdown.h"
#include "gui/exchange/frmUpDownOthers.h"
#include "gui/game/frmGameType.h"
#include "gui/help/frmAbout.h"
#include "gui/roster/frmAdd.h"
#include "gui/roster/frmPassword.h"
#include "gui/roster/frmRemove.h"
#include "gui/stats/frmGameStats.h"
#include "gui/stats/frmPlayerStats.h"
#include "gui/widgets/FormTimer.h"
#include "gui/widgets/Look.h"

namespace mk {
namespace {

using test::Messages;

class frmMainTest : public test::HostedWorldTest {
  protected:
    // Appends after the players already there, using PlayerCount + 1 onward since the table starts
    // at index 1. The first `active` players are ACTIVE and the rest RETIRED: from an empty table,
    // addPlayers(1, 1) makes P1 active and P2 retired.
    void addPlayers(int active, int retired = 0) {
        RecordStore& store = world->store;
        for (int i = 0; i < active + retired; ++i) {
            PlayerRecord& player = store.PlayerList[++store.PlayerCount];
            player[PlayerField::Name] = "P" + std::to_string(store.PlayerCount);
            player[PlayerField::Status] = i < active ? "ACTIVE" : "RETIRED";
        }
    }
    // Appends games the same way, with player P<n> and TotalPts n % 300, so game 301 has 1 point.
    // Setting GameCount to 0 first makes it overwrite from record 1.
    void addGames(int count) {
        RecordStore& store = world->store;
        for (int i = 0; i < count; ++i) {
            GameRecord& game = store.GameRecords[++store.GameCount];
            game[GameField::Player] = "P" + std::to_string(store.GameCount);
            game[GameField::TotalPts] = std::to_string(store.GameCount % 300);
        }
    }

    // CurrentForm is set before showing, as the program does. Waiting for exposure lets later
    // paints and mouse events reach real widgets. Sets menu, which the other helpers dereference.
    frmMain& open() {
        world->CurrentForm = "frmMain";
        menu = &screens->show<frmMain>();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(menu));
        return *menu;
    }
    // A missing control fails the test with its name, but the null is still returned to the
    // caller.
    template <class W = QLabel> W* control(const QString& name) {
        W* widget = menu->findChild<W*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    QLabel* option(int k) { return control(QString("lblOption_%1").arg(k)); }
    // No expectation here, since a test may look the timer up after the menu has gone.
    FormTimer* delay() { return menu->findChild<FormTimer*>("tmrInternetDelay"); }
    std::set<int> enabledOptions() {
        std::set<int> enabled;
        for (int k = 1; k <= 8; ++k)
            if (option(k)->isEnabled())
                enabled.insert(k);
        return enabled;
    }
    // Clicks four pixels in from the top left corner, inside the widget's own area.
    void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(4, 4)); }
    // Clicks an option and lets its random wait run out.
    void choose(int k) {
        click(option(k));
        // The click must have started the wait. Ticking fires the timer at once instead of waiting
        // out its interval.
        ASSERT_TRUE(delay()->isEnabled());
        delay()->tick();
    }
    // Closes the modal screen of type F as soon as it is up, and tells whether it came up modally.
    template <class F> void closeWhenShown(bool& shownModally) {
        // With a zero delay, the callback runs at the next pass of an event loop, which is the
        // modal screen's own loop once that screen is up. It must therefore be queued before the
        // action that opens the screen, and shownModally must outlive that loop.
        QTimer::singleShot(0, [this, &shownModally] {
            F* screen = screens->find<F>();
            shownModally = screen && QApplication::activeModalWidget() == screen;
            if (screen)
                screen->Unload();
        });
    }

    // Null until open runs.
    frmMain* menu = nullptr;
};

// One roster and game table, the options 1 to 8 it should enable, and the text expected in
// lblMemory.
struct RuleCase {
    const char* name;
    int active;
    int retired;
    bool adminBlank;
    int games;
    std::set<int> enabled;
    const char* gauge;
};

TEST_F(frmMainTest, OptionsFollowTheRosterTheAdministratorAndTheGameRecords) {
    // The gauge is games / 9999 as a percentage with one decimal: 5 games give 0.05…%, shown as
    // 0.1%, and 1000 games give 10.0%. An administrator name of one space counts as blank and
    // leaves only option 4.
    const RuleCase cases[] = {
        {"empty roster", 0, 0, false, 0, {4}, "0.0%"},
        {"only retired players", 0, 2, false, 0, {4}, "0.0%"},
        {"no administrator", 3, 0, true, 5, {4}, "0.1%"},
        {"one active player, no games", 1, 1, false, 0, {1, 4, 6, 7, 8}, "0.0%"},
        {"two active players, no games", 2, 0, false, 0, {1, 4, 5, 6, 7, 8}, "0.0%"},
        {"two active players, 1000 games", 2, 0, false, 1000, {1, 2, 3, 4, 5, 6, 7, 8}, "10.0%"},
        {"full table", 2, 0, false, 9999, {5}, "100.0%"},
        {"full table, one active player", 1, 0, false, 9999, {}, "100.0%"},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from new screens and empty tables. Counts set to 0 make addPlayers and
        // addGames write from record 1.
        screens = std::make_unique<Screens>(*world);
        world->store.PlayerCount = 0;
        world->store.GameCount = 0;
        addPlayers(c.active, c.retired);
        addGames(c.games);
        world->store.Vitals[VitalsField::AdminName] = c.adminBlank ? " " : "Ann";
        open();
        EXPECT_EQ(enabledOptions(), c.enabled);
        for (int k = 1; k <= 8; ++k)
            EXPECT_EQ(ForeColor(option(k)), c.enabled.count(k) ? VbBlue : VbGray) << k;
        EXPECT_EQ(control("lblMemory")->text(), c.gauge);
        // Only the full table of 9999 games turns both gauge labels dark red and bold.
        const bool full = c.games == 9999;
        for (const char* gauge : {"lblGameMemory", "lblMemory"}) {
            EXPECT_EQ(ForeColor(control(gauge)), full ? VbDarkRed : VbBlack) << gauge;
            EXPECT_EQ(control(gauge)->font().bold(), full) << gauge;
        }
        // The host labels and values are filled only when the roster has any player, active or
        // retired; the expected values are those of the hosted world fixture.
        const bool hosted = c.active + c.retired > 0;
        EXPECT_EQ(control("Label1")->text(), hosted ? "Host ID" : "");
        EXPECT_EQ(control("Label2")->text(), hosted ? "Host Name" : "");
        EXPECT_EQ(control("lblHostID")->text(), hosted ? "4242" : "");
        EXPECT_EQ(control("lblHostName")->text(), hosted ? "Den PC" : "");
    }
}

TEST_F(frmMainTest, TheMenuCarriesItsCaptionsAndTooltips) {
    open();
    EXPECT_EQ(menu->windowTitle(), " MirraboKelvaro 2002 VX Version");
    // Object name, caption and tooltip of each label; lblT shows "t" and has no tooltip.
    const std::vector<std::array<QString, 3>> texts = {
        {"lblOption_1", "PLAY GAME", "Play Game"},
        {"lblOption_2", "Look at Player Stats", "Look at Player Statistics"},
        {"lblOption_3", "Look at Game Stats", "Look at Overall Game Statistics"},
        {"lblOption_4", "Create A Player", "Add a Player"},
        {"lblOption_5", "Retire A Player", "Remove/Retire Player"},
        {"lblOption_6", "Password Change", "Change Password"},
        {"lblOption_7", "Upload-Download w/Others", "Share Statistics with other players"},
        {"lblOption_8", "Save and Continue", "Save MirraboKelvaro"},
        {"lblHelp", "Help", "Help"},
        {"lblAbout", "About", "About MirraboKelvaro"},
        {"lblGameMemory", "Game Memory", "Games taking up storage space"},
        {"lblT", "t", ""},
    };
    for (const auto& [name, caption, tooltip] : texts) {
        EXPECT_EQ(control(name)->text(), caption) << name.toStdString();
        EXPECT_EQ(control(name)->toolTip(), tooltip) << name.toStdString();
    }
    // Controls checked for their tooltip only.
    const std::vector<std::pair<QString, QString>> tooltips = {
        {"pctHelp", "Help"},
        {"pctAbout", "About MirraboKelvaro"},
        {"Label1", "Numeric Computer Identifier"},
        {"lblHostID", "Numeric Computer Identifier"},
        {"Label2", "AlphaNumeric Computer Identifier"},
        {"lblHostName", "AlphaNumeric Computer Identifier"},
        {"lblMemory", "Games taking up storage space"},
    };
    for (const auto& [name, tooltip] : tooltips)
        EXPECT_EQ(control(name)->toolTip(), tooltip) << name.toStdString();
    EXPECT_EQ(control<QPushButton>("cmdTimesTwo")->toolTip(), "Multiply Records by 2");
    EXPECT_EQ(control<QPushButton>("cmdRecord")->toolTip(), "Record Layouts");
    // Option 1 sits on white, the colour the hover test sees it return to.
    EXPECT_EQ(BackColor(option(1)), VbWhite);
}

TEST_F(frmMainTest, EveryCaptionFitsItsLabelWithTheFullTablesBoldGauge) {
    addPlayers(2);
    // The widest host values, together with the bold gauge of a full table, give every label its
    // longest text.
    world->store.Vitals[VitalsField::HostNumber] = "9999999";
    world->store.Vitals[VitalsField::HostName] = "WWWWWWWWWW"; // the widest the computer box takes
    addGames(9999);
    open();
    // Compares the pixel width of each label's text with the space inside its frame.
    for (QLabel* label : menu->findChildren<QLabel*>())
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
            << label->objectName().toStdString();
}

TEST_F(frmMainTest, AnOptionActsAfterAWholeRandomWaitUnderTheHourglass) {
    addPlayers(2);
    open();
    // Each pair is the next random value and the wait in milliseconds it gives: a value of 0.5
    // makes a wait of 3000.
    const std::vector<std::pair<double, int>> waits = {{0.0, 1000}, {0.2, 2000}, {0.5, 3000}, {0.99, 5000}};
    for (const auto& [rnd, interval] : waits) {
        random.values = {rnd};
        // Each click reseeds the random source exactly once.
        const int reseeds = random.reseeds;
        click(option(7));
        EXPECT_EQ(random.reseeds, reseeds + 1);
        EXPECT_EQ(delay()->interval(), interval) << rnd;
        EXPECT_TRUE(delay()->isEnabled());
        // During the wait the menu's pointer is the hourglass, and the clicked option shows the
        // wait cursor.
        EXPECT_EQ(menu->MousePointer(), PointerHourglass);
        EXPECT_EQ(option(7)->cursor().shape(), Qt::WaitCursor); // seen where the player clicked
        bool exchangeShown = false;
        // Queued before the tick, so it closes the exchange screen from inside that screen's modal
        // loop and the tick can return.
        closeWhenShown<frmUpDownOthers>(exchangeShown);
        delay()->tick();
        EXPECT_TRUE(exchangeShown);
        // Once the option has run, the timer is off and both pointers are back to normal.
        EXPECT_FALSE(delay()->isEnabled());
        EXPECT_EQ(menu->MousePointer(), PointerNormal);
        EXPECT_NE(option(7)->cursor().shape(), Qt::WaitCursor);
    }
    // A disabled option takes no click.
    click(option(2));
    // Option 2 is disabled with two players and no games, as in the rule cases, and the menu stays
    // the current form.
    EXPECT_FALSE(delay()->isEnabled());
    EXPECT_EQ(screens->find<frmMain>(), menu);
    EXPECT_EQ(world->CurrentForm, "frmMain");
}

TEST_F(frmMainTest, ASecondClickDuringTheWaitActsOnTheLaterOptionOnly) {
    addPlayers(2);
    open();
    // Option 1 arms the wait and option 8 arms it again; the single tick then runs option 8 only,
    // the quick save.
    click(option(1));
    click(option(8));
    delay()->tick();
    EXPECT_EQ(screens->find<frmGameType>(), nullptr);
    EXPECT_NE(screens->find<frmShutdown>(), nullptr);
    EXPECT_EQ(world->CurrentForm, "frmShutdown-QuickSave");
}

TEST_F(frmMainTest, PlayGameClosesTheMenuAndOpensTheGameSetupWithoutSaving) {
    addPlayers(2);
    open();
    choose(1);
    // The menu is closed rather than hidden, and no save starts, so endings stays 0.
    EXPECT_EQ(screens->find<frmMain>(), nullptr);
    frmGameType* setup = screens->find<frmGameType>();
    ASSERT_NE(setup, nullptr);
    EXPECT_TRUE(setup->isVisible());
    EXPECT_EQ(screens->find<frmShutdown>(), nullptr);
    EXPECT_EQ(endings, 0);
}

TEST_F(frmMainTest, SaveAndContinueSavesAndReturnsToTheMenu) {
    addPlayers(2);
    open();
    choose(8);
    EXPECT_EQ(screens->find<frmMain>(), nullptr);
    frmShutdown* saving = screens->find<frmShutdown>();
    ASSERT_NE(saving, nullptr);
    // The quick save runs on its own timer's tick, then reopens the menu instead of ending.
    saving->findChild<FormTimer*>("tmrSave")->tick();
    EXPECT_EQ(endings, 0);
    // A written pl1.ini shows that the save ran.
    EXPECT_FALSE(readDataFile("pl1.ini").empty());
    EXPECT_EQ(screens->find<frmShutdown>(), nullptr);
    frmMain* again = screens->find<frmMain>();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isVisible());
    EXPECT_EQ(world->CurrentForm, "frmMain");
}

TEST_F(frmMainTest, TheRosterOptionsOpenTheirScreensModallyOverTheMenu) {
    addPlayers(2);
    open();
    bool shown = false;
    // Each catcher is queued before its choose, since the modal screen blocks until it is closed.
    closeWhenShown<frmAdd>(shown);
    choose(4);
    EXPECT_TRUE(shown);
    shown = false;
    closeWhenShown<frmRemove>(shown);
    choose(5);
    EXPECT_TRUE(shown);
    shown = false;
    closeWhenShown<frmPassword>(shown);
    choose(6);
    EXPECT_TRUE(shown);
    EXPECT_EQ(screens->find<frmMain>(), menu);
    // Back on the menu after three modal screens, the pointer is normal again.
    EXPECT_EQ(menu->MousePointer(), PointerNormal);
}

TEST_F(frmMainTest, ClosingTheMenuSavesAndEndsEvenAfterTheHelpAndAboutLinks) {
    addPlayers(2);
    addGames(3);
    open();
    // The help links are clicked with nothing to catch; the later steps show that the menu still
    // works after them.
    for (const char* link : {"lblHelp", "pctHelp"})
        click(control(link));
    for (const char* link : {"lblAbout", "pctAbout"}) {
        bool aboutShown = false;
        closeWhenShown<frmAbout>(aboutShown);
        click(control(link));
        EXPECT_TRUE(aboutShown) << link;
    }
    bool playerStatsShown = false;
    closeWhenShown<frmPlayerStats>(playerStatsShown);
    choose(2);
    EXPECT_TRUE(playerStatsShown);
    bool gameStatsShown = false;
    closeWhenShown<frmGameStats>(gameStatsShown);
    choose(3);
    EXPECT_TRUE(gameStatsShown);
    EXPECT_EQ(world->CurrentForm, "frmMain");
    // Closing the menu takes the ordinary exit, frmShutdown, whose tick saves and then ends the
    // program by throwing ProgramEnded.
    menu->close();
    EXPECT_EQ(world->CurrentForm, "frmShutdown");
    frmShutdown* saving = screens->find<frmShutdown>();
    ASSERT_NE(saving, nullptr);
    EXPECT_THROW(saving->findChild<FormTimer*>("tmrSave")->tick(), ProgramEnded);
    EXPECT_EQ(endings, 1);
    // The games file starts with the first game's player, P1, from addGames.
    EXPECT_EQ(readDataFile("VX/gf1.ini").substr(0, 3), "P1;");
}

TEST_F(frmMainTest, EscapeLeavesTheMenuOpen) {
    addPlayers(2);
    open();
    // Escape neither closes the menu nor starts the exit.
    QTest::keyClick(menu, Qt::Key_Escape);
    EXPECT_EQ(screens->find<frmMain>(), menu);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(world->CurrentForm, "frmMain");
    EXPECT_EQ(screens->find<frmShutdown>(), nullptr);
}

TEST_F(frmMainTest, ClosingTheMenuDuringAnOptionsWaitCancelsTheOption) {
    addPlayers(2);
    open();
    click(option(8));
    // The timer is held before closing, because the tick comes after the menu has closed.
    FormTimer* wait = delay();
    menu->close();
    // The late tick must not run option 8: CurrentForm stays frmShutdown rather than
    // frmShutdown-QuickSave, and the ordinary exit ends the program.
    wait->tick();
    EXPECT_EQ(world->CurrentForm, "frmShutdown");
    frmShutdown* saving = screens->find<frmShutdown>();
    ASSERT_NE(saving, nullptr);
    EXPECT_THROW(saving->findChild<FormTimer*>("tmrSave")->tick(), ProgramEnded);
    EXPECT_EQ(endings, 1);
}

TEST_F(frmMainTest, AFailureWhileRefreshingLeavesThroughTheErrorExit) {
    // A player count past PlayerCapacity makes the menu's refresh fail while the menu is being
    // shown.
    world->store.PlayerCount = PlayerCapacity + 1; // beyond the table
    world->CurrentForm = "frmMain";
    screens->show<frmMain>();
    // The menu removes itself and opens the saving screen in its error mode, with lblError shown.
    EXPECT_EQ(screens->find<frmMain>(), nullptr);
    EXPECT_EQ(world->CurrentForm, "frmShutdown-Error");
    frmShutdown* saving = screens->find<frmShutdown>();
    ASSERT_NE(saving, nullptr);
    EXPECT_FALSE(saving->findChild<QLabel*>("lblError")->isHidden());
}

TEST_F(frmMainTest, TheMouseHighlightsTheOptionAndLinkUnderItExceptWhileAnOptionIsPending) {
    addPlayers(1); // option 5 disabled
    open();
    QLabel* playGame = option(1);
    // The pointer moves over the window, which finds the control beneath it.
    auto hoverAt = [this](QPoint point) { QTest::mouseMove(menu->windowHandle(), point); };
    // Points three pixels into a control, in menu coordinates.
    auto hover = [&](QWidget* widget) { hoverAt(widget->mapTo(menu, QPoint(3, 3))); };

    hover(playGame);
    // Option 1 highlights by its background turning orange; the other options highlight by their
    // text.
    EXPECT_EQ(BackColor(playGame), VbOrange);
    hover(option(7));
    EXPECT_EQ(BackColor(playGame), VbWhite);
    EXPECT_EQ(ForeColor(option(7)), VbOrange);
    hover(option(6));
    EXPECT_EQ(ForeColor(option(7)), VbBlue);
    EXPECT_EQ(ForeColor(option(6)), VbOrange);
    EXPECT_EQ(ForeColor(option(5)), VbGray); // a disabled option stays grey
    hover(control("lblHelp"));
    hover(option(6));
    hover(option(5)); // a disabled option is bare form beneath the mouse
    EXPECT_EQ(ForeColor(option(6)), VbBlue);
    EXPECT_EQ(ForeColor(option(5)), VbGray);
    // Moving from the help link onto the options has cleared its frame.
    EXPECT_EQ(control("lblHelp")->frameShape(), QFrame::NoFrame);

    hover(control("lblAbout"));
    EXPECT_EQ(control("lblAbout")->frameShape(), QFrame::Box);
    EXPECT_EQ(control("lblHelp")->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(ForeColor(option(6)), VbBlue);
    hover(control("pctHelp"));
    EXPECT_EQ(control("lblHelp")->frameShape(), QFrame::Box);
    // Moving from one link to another boxes the second and leaves the first boxed; only moving off
    // the links, as below, clears both.
    EXPECT_EQ(control("lblAbout")->frameShape(), QFrame::Box);
    hover(option(6));
    hoverAt(QPoint(5, menu->height() - 5)); // the form, away from every control
    EXPECT_EQ(control("lblHelp")->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(control("lblAbout")->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(ForeColor(option(6)), VbBlue);
    EXPECT_EQ(ForeColor(option(5)), VbGray);

    // With option 7 pending, hovering neither highlights option 1 nor boxes a link.
    click(option(7));
    hover(playGame);
    EXPECT_EQ(BackColor(playGame), VbWhite);
    hover(control("lblHelp"));
    EXPECT_EQ(control("lblHelp")->frameShape(), QFrame::NoFrame);
}

TEST_F(frmMainTest, TheAccessCodeRevealsTheTestFrameAtItsLastLetterOnly) {
    open();
    QLineEdit* code = control<QLineEdit>("txtAccessCode");
    QGroupBox* frame = control<QGroupBox>("fraTest");
    // The access code box starts hidden, holding the text What?, and clicking lblT shows it.
    EXPECT_TRUE(code->isHidden());
    EXPECT_EQ(code->text(), "What?");
    click(control("lblT"));
    EXPECT_FALSE(code->isHidden());

    // Wrong case, an extra leading letter and a missing last letter all keep the frame hidden, and
    // the box always masks with asterisks.
    for (const char* wrong : {"Zarnoke", "zarnokE", "xzarnoke", "zarnok"}) {
        code->clear();
        QTest::keyClicks(code, wrong);
        EXPECT_TRUE(frame->isHidden()) << wrong;
        EXPECT_EQ(code->echoMode(), QLineEdit::Password);
        EXPECT_EQ(code->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, code), '*');
    }
    code->clear();
    const std::string access = "zarnoke";
    // Typing one letter at a time checks that the frame stays hidden until the last letter is in.
    for (std::size_t i = 0; i < access.size(); ++i) {
        EXPECT_TRUE(frame->isHidden()) << i;
        QTest::keyClick(code, access[i]);
    }
    EXPECT_FALSE(frame->isHidden());
    // The correct code hides the box as it reveals the frame with the x2 and Record buttons.
    EXPECT_TRUE(code->isHidden());
    EXPECT_EQ(control<QPushButton>("cmdTimesTwo")->text(), "x2");
    EXPECT_EQ(control<QPushButton>("cmdRecord")->text(), "Record");
}

TEST_F(frmMainTest, TimesTwoDoublesSmallTablesAndFillsLargerOnesUpTo999) {
    // Counts before and after: 300 doubles to 600 and 497 to 994, but 498 fills to 999 instead of
    // 996, as do 600 and 998. A count of 999 is left as it is, and so is 1200, which is above 999.
    const std::vector<std::pair<int, int>> cases = {{0, 0},     {300, 600}, {497, 994}, {498, 999},
                                                    {600, 999}, {998, 999}, {999, 999}, {1200, 1200}};
    addPlayers(2);
    // The players are added once. Each case refills the games from record 1 and opens fresh
    // screens, so the menu reads the new count.
    for (const auto& [before, after] : cases) {
        SCOPED_TRACE(before);
        world->store.GameCount = 0;
        addGames(before);
        screens = std::make_unique<Screens>(*world);
        open();
        click(control("lblT"));
        control<QLineEdit>("txtAccessCode")->clear();
        QTest::keyClicks(control<QLineEdit>("txtAccessCode"), "zarnoke");
        // x2 is reached the real way: lblT, then the typed code, then the button.
        click(control<QPushButton>("cmdTimesTwo"));
        EXPECT_EQ(world->store.GameCount, after);
        // The gauge follows the new count: 999 games give 9.99…%, shown as 10.0%.
        EXPECT_EQ(control("lblMemory")->text().toStdString(), Format(after / 9999.0 * 100, "0.0") + "%");
    }
    // 498 records: the copies run past the records there were, and copy copies again.
    world->store.GameCount = 0;
    addGames(498);
    // Called directly on the store, without the menu.
    MultiplyGameRecords(world->store);
    const auto& games = world->store.GameRecords;
    // Copies start at 499 from record 1, so record n + 498 copies record n. Record 999 copies
    // record 501, which is itself a copy of record 3.
    EXPECT_EQ(games[499].fields, games[1].fields);
    EXPECT_EQ(games[999].fields, games[3].fields);
}

} // namespace
} // namespace mk
