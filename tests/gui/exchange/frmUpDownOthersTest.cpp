/*
 * Checks the upload/download-with-others screen as a player sees it: each control's first caption,
 * colour, visibility and enabled state; which players each save kind offers and whether saving is
 * then allowed; the explanation boxes and help; the remembered e-mail addresses; and its opening
 * from the main menu. Each test builds a roster or remembered settings in the store, opens the
 * screen through the fixture and reads the widgets back by object name. The roster test opens and
 * closes the screen once per case, so each case's lists are built afresh.
 */
#include <QTimer>
#include <gtest/gtest.h>

#include "ExchangeFixture.h"
#include "common/HelpScreen.h"
#include "gui/app/frmMain.h"
#include "gui/widgets/FormTimer.h"

namespace mk {
namespace {

using test::CloseHelpWhenShown;
using test::SeenHelp;

using test::Messages;

// Adds nothing to ExchangeTest, whose helpers (addPlayer, open, click, label, list, saveOption)
// every test here uses.
class frmUpDownOthersTest : public test::ExchangeTest {};

// One label's expected caption, visibility and enabled state when the screen first opens.
struct ControlState {
    const char* name;
    QString caption;
    bool visible;
    bool enabled;
};

TEST_F(frmUpDownOthersTest, TheScreenOpensWithEveryControlInItsFirstState) {
    addPlayer("Ann");
    open();
    EXPECT_EQ(screen->windowTitle(), " Upload/Download With Others");
    const ControlState labels[] = {
        {"Label1", "LOAD", true, true},
        {"lblLoad_0", "Read from Floppy", true, true},
        {"lblLoad_1", "Read from Specific Location", true, true},
        {"Label9", "Player Statistics for", true, true},
        {"lblTypeNotify", "Game Record Add", false, true},
        {"lblCommit", "Commit", true, false},
        {"lblSaveDisplay_0", "PLEASE WAIT!!!", false, true},
        {"lblSaveDisplay_1", "Part 1- 50% Complete", false, true},
        {"Label2", "SAVE", true, true},
        {"lblSendStats", "Send Statistics Via E-mail", true, true},
        {"lblInstruct", "Save To Desktop Before Send", false, true},
        {"lblSend", "", false, true},
        {"Label10", "Player Statistics for", true, true},
        {"lblSaveOption_1", "Game Record Save", true, true},
        {"lblSaveOption_2", "Statistics Record Save", true, true},
        {"lblSave_0", "Save to Floppy", true, true},
        {"lblSave_1", "Save to Specific Location", true, true},
        {"lblHelp", "Help", true, true},
    };
    // SCOPED_TRACE names the failing label, since one loop checks all of them.
    for (const ControlState& c : labels) {
        SCOPED_TRACE(c.name);
        QLabel* shownLabel = label(c.name);
        EXPECT_EQ(shownLabel->text(), c.caption);
        EXPECT_EQ(shownLabel->isVisible(), c.visible);
        EXPECT_EQ(shownLabel->isEnabled(), c.enabled);
    }
    // Links show in VbBlue, the disabled Commit in VbGray, and lblTypeNotify in a fixed colour of
    // its own.
    for (const char* link : {"lblLoad_0", "lblLoad_1", "lblSendStats", "lblSaveOption_1", "lblSaveOption_2",
                             "lblSave_0", "lblSave_1", "lblHelp"})
        EXPECT_EQ(ForeColor(label(link)), VbBlue) << link;
    EXPECT_EQ(ForeColor(label("lblCommit")), VbGray);
    EXPECT_EQ(ForeColor(label("lblTypeNotify")), 0x000080u);

    // The load list holds only a placeholder and stays disabled until a file is loaded; the save
    // list starts on "<Everybody>" followed by the roster.
    EXPECT_EQ(entries(list(0)), (std::vector<std::string>{"-----------"}));
    EXPECT_EQ(list(0)->currentText(), "-----------");
    EXPECT_FALSE(list(0)->isEnabled());
    EXPECT_EQ(entries(list(1)), (std::vector<std::string>{"<Everybody>", "Ann"}));
    EXPECT_EQ(list(1)->currentText(), "<Everybody>");
    EXPECT_TRUE(list(1)->isEnabled());
    EXPECT_FALSE(list(1)->isEditable());
    EXPECT_TRUE(saveOption(1)->isChecked());
    EXPECT_FALSE(saveOption(2)->isChecked());
    EXPECT_TRUE(saveOption(1)->isEnabled());
    EXPECT_TRUE(saveOption(2)->isEnabled());

    // The e-mail box starts hidden, empty and editable, and the lamp starts hidden and red.
    EXPECT_FALSE(email()->isVisible());
    EXPECT_TRUE(email()->isEditable());
    EXPECT_EQ(email()->currentText(), "");
    EXPECT_FALSE(lamp()->isVisible());
    EXPECT_EQ(lamp()->FillColor(), LampRed);
    EXPECT_TRUE(shown().empty());
}

TEST_F(frmUpDownOthersTest, EveryCaptionFitsItsLabel) {
    open();
    // The send link is clicked first, so the labels are measured in the state it leaves them.
    click("lblSendStats");
    for (QLabel* shownLabel : screen->findChildren<QLabel*>()) {
        // Only labels that do not wrap are measured; wrapped text may be wider than one line.
        if (!shownLabel->wordWrap()) {
            EXPECT_LE(shownLabel->fontMetrics().horizontalAdvance(shownLabel->text()),
                      shownLabel->contentsRect().width())
                << shownLabel->objectName().toStdString();
        }
    }
}

// A roster given as name and status pairs, and the entries the save list must show for each save
// kind.
struct RosterCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> roster; // name, status
    std::vector<std::string> gamePlayers;
    std::vector<std::string> statisticsPlayers;
};

// Kind 1 lists only players whose status is exactly "ACTIVE", and kind 2 lists every player but
// the retired, both in roster order; for Tom TRANSIENT, Ann ACTIVE, Rex RETIRED, Odd active, Bea
// ACTIVE that gives Ann, Bea and Tom, Ann, Odd, Bea.
TEST_F(frmUpDownOthersTest, EachKindOffersItsPlayersAndTheSavesOnlyWhenThereIsOne) {
    const RosterCase cases[] = {
        {"empty roster", {}, {"<Everybody>"}, {"<Everybody>"}},
        {"only a transient player", {{"Tom", "TRANSIENT"}}, {"<Everybody>"}, {"<Everybody>", "Tom"}},
        {"only retired players", {{"Rex", "RETIRED"}, {"Rob", "RETIRED"}}, {"<Everybody>"}, {"<Everybody>"}},
        {"every status, in roster order",
         {{"Tom", "TRANSIENT"}, {"Ann", "ACTIVE"}, {"Rex", "RETIRED"}, {"Odd", "active"}, {"Bea", "ACTIVE"}},
         {"<Everybody>", "Ann", "Bea"},
         {"<Everybody>", "Tom", "Ann", "Odd", "Bea"}},
    };
    for (const RosterCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Resetting the count empties the roster, so each case starts from its own players alone.
        store().PlayerCount = 0;
        for (const auto& [name, status] : c.roster)
            addPlayer(name, status);
        open();
        // The order 2, 1, 2 checks a switch in each direction, including the return to kind 2
        // after kind 1.
        const std::vector<std::pair<int, std::vector<std::string>>> kinds = {
            {2, c.statisticsPlayers}, {1, c.gamePlayers}, {2, c.statisticsPlayers}};
        for (const auto& [kind, players] : kinds) {
            SCOPED_TRACE(kind);
            click(saveOption(kind));
            EXPECT_TRUE(saveOption(kind)->isChecked());
            EXPECT_EQ(entries(list(1)), players);
            EXPECT_EQ(list(1)->currentText(), "<Everybody>");
            // Saving is offered only when the list has a player beyond "<Everybody>"; with only
            // retired players the list has one entry, so both save links are disabled and grey.
            const bool offered = players.size() > 1;
            for (const char* save : {"lblSave_0", "lblSave_1"}) {
                EXPECT_EQ(label(save)->isEnabled(), offered) << save;
                EXPECT_EQ(ForeColor(label(save)), offered ? VbBlue : VbGray) << save;
            }
        }
        close();
    }
}

TEST_F(frmUpDownOthersTest, AChangeOfKindShowsEverybodyAgainAndBothKindsStayAvailable) {
    addPlayer("Ann");
    addPlayer("Bea");
    open();
    // Index 2 picks Bea, so the switch below must reset the choice to "<Everybody>".
    choose(list(1), 2);
    EXPECT_EQ(list(1)->currentText(), "Bea");
    for (int kind : {1, 2}) {
        EXPECT_TRUE(saveOption(kind)->isEnabled());
        EXPECT_TRUE(label(QString("lblSaveOption_%1").arg(kind))->isEnabled());
    }
    click(saveOption(2));
    EXPECT_EQ(list(1)->currentText(), "<Everybody>");
    EXPECT_EQ(entries(list(1)), (std::vector<std::string>{"<Everybody>", "Ann", "Bea"}));
    for (int kind : {1, 2})
        EXPECT_TRUE(saveOption(kind)->isEnabled());
}

// Each explanation link shows one information box with an OK button and the given title and text.
TEST_F(frmUpDownOthersTest, TheKindsCaptionsExplainEachKind) {
    struct Case {
        const char* link;
        std::string title;
        std::string text;
    } cases[] = {
        {"lblSaveOption_1", "Game Record Save!",
         "Game Record would simulate you actually playing on the person's computer you are sending it to. "
         "Play by play statistics will be sent. Derived from the Game Record, your personal Statistics "
         "Records will be created as well. This save is recommended if the recipient does not have a large "
         "Game Record."},
        {"lblSaveOption_2", "Statistics Record Save!",
         "Statistics Record would show your records. It acts similar to posting your scores on a bulletin "
         "board. The recipient will receive your high and averages, but unfortunately will not receive "
         "your round by round play."},
    };
    open();
    for (const Case& c : cases) {
        // Cleared so the size check counts only this click's message.
        Messages().clear();
        click(c.link);
        ASSERT_EQ(Messages().shown.size(), 1u) << c.link;
        EXPECT_EQ(Messages().last().text, c.text);
        EXPECT_EQ(Messages().last().title, c.title);
        EXPECT_EQ(Messages().last().icon, MsgIcon::Information);
        EXPECT_EQ(Messages().last().buttons, MsgButtons::OK);
    }
    // Explaining a kind does not choose it.
    EXPECT_TRUE(saveOption(1)->isChecked());
}

TEST_F(frmUpDownOthersTest, TheHelpLinkOpensTheExchangeSectionOverTheScreen) {
    open();
    // The world's form is set to frmMain, so the help's form name must come from the screen and
    // not from the world.
    world->CurrentForm = "frmMain";
    SeenHelp help;
    CloseHelpWhenShown(*screens, help);
    click("lblHelp");
    EXPECT_TRUE(help.modal);
    EXPECT_EQ(help.currentForm, "frmUpDownWithOthers");
    // Only the start of the help text is checked, and a failure prints its first 40 characters.
    EXPECT_TRUE(help.text.starts_with("\r\n\r\n\r\nUpload/Download With Others\r\n"))
        << help.text.substr(0, 40);
    EXPECT_TRUE(shown().empty());
    EXPECT_TRUE(screen->isVisible());
}

TEST_F(frmUpDownOthersTest, TheRememberedAddressesFillTheListAndTheLastOneTheBox) {
    MemoryRecord& memory = store().Memory;
    // The blank RecentEmail2, the whitespace-only entry and the unset slots are left out, giving
    // three addresses in slot order.
    memory[MemoryField::RecentEmail1] = "ann@example.org";
    memory[MemoryField::RecentEmail2] = "  ";
    memory[MemoryField::RecentEmail4] = "bea@example.org";
    memory[MemoryField::RecentEmail7] = "cy@example.org";
    // Once with no last address, leaving the box empty, and once with a remembered one, which
    // becomes the box's text.
    for (const std::string last : {"", "bea@example.org"}) {
        SCOPED_TRACE(last);
        memory[MemoryField::LastExchangeEmail] = last;
        open();
        EXPECT_EQ(entries(email()),
                  (std::vector<std::string>{"ann@example.org", "bea@example.org", "cy@example.org"}));
        EXPECT_EQ(email()->currentText().toStdString(), last);
        EXPECT_FALSE(email()->isVisible());
        EXPECT_FALSE(label("lblSendStats")->isHidden());
        close();
    }
}

TEST_F(frmUpDownOthersTest, MenuOptionSevenOpensTheScreenModallyAndItsCloseRefreshesTheMenu) {
    addPlayer("Ann");
    store().Vitals[VitalsField::AdminName] = "Ann";
    world->CurrentForm = "frmMain";
    frmMain& menu = screens->show<frmMain>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    QLabel* createPlayer = menu.findChild<QLabel*>("lblOption_4");
    QLabel* retire = menu.findChild<QLabel*>("lblOption_5");
    // With Ann alone, retire starts disabled; it must be enabled only after Bea arrives while the
    // screen is open.
    EXPECT_FALSE(retire->isEnabled());
    bool shownModally = false;
    // The zero-delay timer runs inside the modal screen's own event loop, entered through the
    // click and the menu timer's tick, so it can see the screen open and then close it.
    QTimer::singleShot(0, [&] {
        auto* exchange = screens->find<frmUpDownOthers>();
        shownModally = exchange && QApplication::activeModalWidget() == exchange;
        // A second active player arrives while the screen is open (as a commit brings one); the
        // menu learns of it when the screen closes.
        addPlayer("Bea");
        // CurrentForm is moved away so the check below proves the menu sets it back to "frmMain"
        // when the screen closes.
        world->CurrentForm = "somewhere else";
        if (exchange)
            exchange->close();
    });
    click(menu.findChild<QLabel*>("lblOption_7"));
    menu.findChild<FormTimer*>("tmrInternetDelay")->tick();
    EXPECT_TRUE(shownModally);
    EXPECT_EQ(world->CurrentForm, "frmMain");
    EXPECT_TRUE(retire->isEnabled());
    EXPECT_TRUE(createPlayer->isEnabled());
    EXPECT_EQ(screens->find<frmMain>(), &menu);
    // After the menu's wait, the pointer must be back to normal.
    EXPECT_EQ(menu.MousePointer(), PointerNormal);
}

} // namespace
} // namespace mk
