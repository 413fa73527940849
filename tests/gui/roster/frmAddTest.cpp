/*
 * Drives the add-player screen the way a player does and checks what each press of OK leaves
 * behind: the one recorded message, the focused box, the roster and the installation's vitals.
 * Each test opens frmAdd on the fixture's fresh world. fill() then sets the four boxes, and
 * pressOK() clears the message recorder before clicking OK or pressing Enter in a box, so
 * expectMessage() sees only that press's message. Loops that open the screen many times call
 * reopen() between cases so that each open starts with empty boxes. AddPlayerTest adds only roster
 * setup and these two helpers to RosterTest.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <vector>

#include "gui/roster/RosterFixture.h"
#include "gui/roster/frmAdd.h"

namespace mk {
namespace {

using test::Messages;

// These are compared character for character with the recorded message text, so every "\r\n" and
// every spelling must match what the screen shows.
const std::string NameUsed = "That name has already been used. Please enter another one!";
const std::string NoName = "Please enter a valid player name!";
const std::string NoComputer = "Please enter a valid computer name!";
const std::string ShortPassword = "Please enter a password that is greater than three characters!";
const std::string NotTwice = "Please enter the same password twice for verification purposes!";
const std::string PasswordTaken = "Invalid password. Password rejected!";
const std::string InvalidKey = "You have entered an invalid character! The character range available to you "
                               "is: \r\n0 to 9, a to z, A to Z, [backspace], [underscore], [dash]";
const std::string AdministratorText =
    "You will be designated as the administrator/owner of this application.\r\n"
    "Therefore you can delete any player you want and delete any file you want!";

// Sets up a roster that OK's checks run against, and fills the screen the same way for every case.
class AddPlayerTest : public test::RosterTest {
  protected:
    // Ann administers a roster that also holds a retired and a transient player.
    void addRoster() {
        // The three players have the three statuses, so name and password clashes can be checked
        // against an active, a retired and a transient player.
        addPlayer("Ann", "annpass");
        addPlayer("Ret", "retpass", "RETIRED");
        addPlayer("Tra", "trapass", "TRANSIENT");
        makeAdministrator("Ann", "annpass");
    }
    // The name is pasted rather than typed, so characters the name box's key filter would refuse
    // (blanks, ";", tabs) still reach OK's checks. The passwords are typed, since those boxes take
    // every key.
    void fill(const QString& name, const QString& computer, const QString& password, const QString& again) {
        paste("txtPlayer", name);
        // Once the installation has a computer name the box is disabled and shows that name, so
        // fill() leaves it as the screen set it. The second player in
        // TheFirstPlayerBecomesAdministrator is added this way, with "" passed for the computer.
        if (box("txtComputer")->isEnabled())
            paste("txtComputer", computer);
        type("txtPassword_1", password);
        type("txtPassword_2", again);
    }
    void pressOK(const test::Press& how) {
        // Emptying the recorder here is what lets expectRefusal() and expectMessage() assert that
        // exactly one message was shown.
        Messages().clear();
        press("cmdOK", how);
    }
    // An empty control in a Press means a click on the button itself.
    void clickOK() { pressOK({"a click", {}}); }
};

// OK is the default button: Enter in a box presses it.
const test::Press OKPresses[] = {
    {"a click on OK", {}},
    {"Return in the name box", "txtPlayer", Qt::Key_Return},
    {"keypad Enter in the second password box", "txtPassword_2", Qt::Key_Enter},
};

// Every case fails exactly one check, and several fail a later check as well, so each case also
// shows which check wins. For example, "Ann" with the password "ab" and an empty second box is
// refused for the used name, not for the short password. This settles the order as: used name,
// blank name, unstorable character, key range, computer, short password, unstorable password,
// mismatch, password held by someone else.
TEST_F(AddPlayerTest, RefusalsComeInTheirOrderWithTheirMessageAndFocus) {
    struct Case {
        const char* name;
        QString player, computer, password, again;
        std::string message;
        QString focus;
    };
    // Four characters, the fewest that pass the "greater than three characters" check.
    const QString ok = "abcd"; // an acceptable password
    const std::vector<Case> cases = {
        {"a used name before everything else", "Ann", "", "ab", "", NameUsed, "txtPlayer"},
        {"a used name with trailing blanks", "Ann  ", "PC", ok, ok, NameUsed, "txtPlayer"},
        {"a retired player's name", "Ret", "PC", ok, ok, NameUsed, "txtPlayer"},
        {"a transient player's name", "Tra", "PC", ok, ok, NameUsed, "txtPlayer"},
        {"a blank name before the computer", "", "", "ab", "", NoName, "txtPlayer"},
        {"a name of blanks", "   ", "PC", ok, ok, NoName, "txtPlayer"},
        {"a semicolon in the name", "Bo;b", "", "ab", "", test::UnstorableText, "txtPlayer"},
        {"a tab in the name", "Bo\tb", "PC", ok, ok, test::UnstorableText, "txtPlayer"},
        {"a character outside the code page", QString::fromUtf8("Bo\u0142"), "PC", ok, ok,
         test::UnstorableText, "txtPlayer"},
        {"a pasted blank inside the name", "Bo b", "", "ab", "", InvalidKey, "txtPlayer"},
        {"a pasted trailing blank", "Bob ", "PC", ok, ok, InvalidKey, "txtPlayer"},
        {"a pasted dot", "B.b", "PC", ok, ok, InvalidKey, "txtPlayer"},
        {"a blank computer before the password", "Bob", " ", "ab", "", NoComputer, "txtComputer"},
        {"a line break in the computer", "Bob", "P\nC", ok, ok, test::UnstorableText, "txtComputer"},
        {"three characters before a mismatch", "Bob", "PC", "abc", "xyz", ShortPassword, "txtPassword_1"},
        {"a semicolon in the password", "Bob", "PC", "ab;cd", "ab;cd", test::UnstorableText, "txtPassword_1"},
        {"a password typed differently", "Bob", "PC", "abcd", "abcD", NotTwice, "txtPassword_1"},
        {"the administrator's password", "Bob", "PC", "annpass", "annpass", PasswordTaken, "txtPassword_1"},
        {"a retired player's password", "Bob", "PC", "retpass", "retpass", PasswordTaken, "txtPassword_1"},
        {"a transient player's password", "Bob", "PC", "trapass", "trapass", PasswordTaken, "txtPassword_1"},
    };
    // The roster is set up once for all 60 runs (20 cases by 3 presses). No case adds anyone, so
    // it stays at three players throughout.
    addRoster();
    for (const test::Press& how : OKPresses) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", by " + how.name);
            open<frmAdd>();
            fill(c.player, c.computer, c.password, c.again);
            pressOK(how);
            expectRefusal(c.message, c.focus);
            // A refusal on the password empties the second password box, so the player types it
            // again. Refusals of the name or the computer leave all four boxes as they were.
            const bool passwordRefused = c.focus == "txtPassword_1";
            EXPECT_EQ(box("txtPassword_2")->text(), passwordRefused ? QString() : c.again);
            EXPECT_EQ(box("txtPlayer")->text(), c.player);
            EXPECT_EQ(box("txtPassword_1")->text(), c.password);
            // Nothing is written on a refusal: the count stays at the three players of
            // addRoster().
            EXPECT_EQ(store().PlayerCount, 3);
            // The screen stays up after every refusal, so the player can correct the entry.
            EXPECT_TRUE(isOpen<frmAdd>());
            EXPECT_TRUE(form->isVisible());
            reopen();
        }
    }
}

// The roster starts empty, so the first player added takes the administrator's name and password
// and also names the installation's computer.
TEST_F(AddPlayerTest, TheFirstPlayerBecomesAdministratorAndNamesTheComputer) {
    open<frmAdd>();
    EXPECT_EQ(form->windowTitle(), " Add A Player");
    EXPECT_EQ(labels(), QStringList({"New Player", "Computer", "Password", "Password Again", "Help"}));
    EXPECT_EQ(caption("cmdOK"), "OK");
    EXPECT_EQ(caption("cmdClear"), "Clear");
    EXPECT_TRUE(box("txtComputer")->isEnabled());
    fill("Zed", "Den-PC", "zzzz", "zzzz");
    clickOK();
    expectMessage(AdministratorText, "Administrator", MsgIcon::Information);
    EXPECT_EQ(store().Vitals[VitalsField::AdminName], "Zed");
    EXPECT_EQ(store().Vitals[VitalsField::AdminPass], "zzzz");
    EXPECT_EQ(store().Vitals[VitalsField::HostName], "Den-PC");
    ASSERT_EQ(store().PlayerCount, 1);
    // All nine fields of the new entry are compared in order. The second field is the "4242" host
    // number the fixture writes into the vitals, and the status starts as "ACTIVE".
    const std::vector<std::string> expected = {"Zed",    "4242",    "Den-PC", "ACTIVE", "12/12/2026",
                                               "Newbie", "Unknown", "zzzz",   "0"};
    EXPECT_EQ(std::vector<std::string>(player(1).fields.begin(), player(1).fields.end()), expected);
    // A successful add closes the screen and hands control back to the main menu.
    EXPECT_EQ(world->CurrentForm, "frmMain");
    EXPECT_FALSE(isOpen<frmAdd>());

    // The next player is welcomed instead, and the computer's name is fixed for him.
    open<frmAdd>();
    // The installation is named now, so the box shows its name and is disabled. fill() therefore
    // leaves the computer alone.
    EXPECT_EQ(box("txtComputer")->text(), "Den-PC");
    EXPECT_FALSE(box("txtComputer")->isEnabled());
    fill("zed", "", "yyyy", "yyyy"); // a name taken in another letter case is free
    clickOK();
    // The welcome names the administrator ("Zed"), not the new player. The administrator's vitals
    // stay with the first player.
    expectMessage(
        "You have been added to the roster. It is important to remember your password. \r\n"
        "The password is used therefore no other player can play under your name, unless you give "
        "them your password!\r\nIn addition no other player can delete you besides yourself and Zed.",
        "New Player Added, GO PLAY!", MsgIcon::Information);
    ASSERT_EQ(store().PlayerCount, 2);
    EXPECT_EQ(player(2)[PlayerField::Name], "zed");
    EXPECT_EQ(player(2)[PlayerField::HostName], "Den-PC");
    EXPECT_EQ(store().Vitals[VitalsField::AdminName], "Zed");
    EXPECT_EQ(store().Vitals[VitalsField::AdminPass], "zzzz");
}

// Players exist but no administrator was ever set. The next player added becomes administrator and
// names the computer, and takes place 3 after the two existing entries, the retired one included.
TEST_F(AddPlayerTest, ARosterWithoutAdministratorMakesTheNextPlayerItsAdministrator) {
    addPlayer("Ann", "annpass");
    addPlayer("Ret", "retpass", "RETIRED");
    open<frmAdd>();
    fill("Bob", "Attic", "bobpass", "bobpass");
    clickOK();
    expectMessage(AdministratorText, "Administrator", MsgIcon::Information);
    EXPECT_EQ(store().Vitals[VitalsField::AdminName], "Bob");
    EXPECT_EQ(store().Vitals[VitalsField::AdminPass], "bobpass");
    EXPECT_EQ(store().Vitals[VitalsField::HostName], "Attic");
    ASSERT_EQ(store().PlayerCount, 3);
    EXPECT_EQ(player(3)[PlayerField::HostName], "Attic");
}

// The box only tells what has been done: while it is up the player is already in the roster and, for
// the first, the installation has its administrator and its computer's name, so that a session ending
// under the box saves them.
TEST_F(AddPlayerTest, WhileTheWelcomeIsUpEverythingItAnnouncesIsDone) {
    // Each case records the store's state at the moment the message box appears. It covers the
    // first player on an empty world and a later player on an administered, named installation.
    struct Case {
        const char* title;
        bool administered; // Ann administers a named computer
        int number;        // the new player's place in the roster
        const char* admin;
        const char* adminPass;
    };
    const Case cases[] = {{"Administrator", false, 1, "Zed", "zzzz"},
                          {"New Player Added, GO PLAY!", true, 2, "Ann", "annpass"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        if (c.administered) {
            addPlayer("Ann", "annpass");
            makeAdministrator("Ann", "annpass");
            store().Vitals[VitalsField::HostName] = "Den-PC";
        }
        open<frmAdd>();
        fill("Zed", "Den-PC", "zzzz", "zzzz");
        Messages().clear();
        std::vector<std::string> roster, vitals;
        // The hook runs when the next message is shown, so roster and vitals hold what was already
        // written by then. The roster fields are read only if the count has already reached the
        // new player's place.
        Messages().onNextShow = [&] {
            roster = {std::to_string(store().PlayerCount)};
            if (store().PlayerCount == c.number) {
                const PlayerRecord& zed = player(c.number);
                roster.insert(roster.end(), {zed[PlayerField::Name], zed[PlayerField::Status],
                                             zed[PlayerField::Password], zed[PlayerField::HostName]});
            }
            vitals = {store().Vitals[VitalsField::AdminName], store().Vitals[VitalsField::AdminPass],
                      store().Vitals[VitalsField::HostName]};
        };
        click("cmdOK");
        ASSERT_EQ(Messages().shown.size(), 1u);
        EXPECT_EQ(Messages().last().title, c.title);
        EXPECT_EQ(roster,
                  std::vector<std::string>({std::to_string(c.number), "Zed", "ACTIVE", "zzzz", "Den-PC"}));
        EXPECT_EQ(vitals, std::vector<std::string>({c.admin, c.adminPass, "Den-PC"}));
        // Resets the world by hand, so the second case starts without the first case's player.
        TearDown();
        SetUp();
    }
}

// Ann administers, but the computer name in the vitals is empty. The test shows that "Typed" is
// stored neither on Bob's entry nor in the vitals: later players take the installation's (empty)
// name.
TEST_F(AddPlayerTest, LaterPlayersTakeTheInstallationsNameNotTheTypedOne) {
    addPlayer("Ann", "annpass");
    makeAdministrator("Ann", "annpass"); // an installation whose computer was never named
    open<frmAdd>();
    fill("Bob", "Typed", "bobpass", "bobpass");
    clickOK();
    ASSERT_EQ(store().PlayerCount, 2);
    EXPECT_EQ(player(2)[PlayerField::HostName], "");
    EXPECT_EQ(store().Vitals[VitalsField::HostName], "");
}

// 998 players plus "Last" make 999, the most the roster keeps. The next add, "More", is refused
// and leaves the screen open.
TEST_F(AddPlayerTest, AFullRosterRefusesANewPlayer) {
    for (int i = 1; i <= 998; ++i)
        addPlayer("P" + std::to_string(i), "pass" + std::to_string(i));
    makeAdministrator("P1", "pass1");
    open<frmAdd>();
    fill("Last", "PC", "lastpass", "lastpass");
    clickOK();
    ASSERT_EQ(store().PlayerCount, 999); // the 999th still fits
    EXPECT_EQ(player(999)[PlayerField::Name], "Last");

    open<frmAdd>();
    fill("More", "", "morepass", "morepass");
    clickOK();
    expectMessage("The roster is full: it holds 999 players, as many as it can keep. No more players can be "
                  "added!",
                  "Error!", MsgIcon::Critical);
    EXPECT_EQ(store().PlayerCount, 999);
    EXPECT_TRUE(isOpen<frmAdd>());
}

// Both boxes take letters, digits, "_", "-" and Backspace without a message. Each refused key
// leaves the text unchanged, beeps twice and shows InvalidKey once.
TEST_F(AddPlayerTest, NameAndComputerBoxesTakeOnlyTheirCharacters) {
    open<frmAdd>();
    for (const QString name : {"txtPlayer", "txtComputer"}) {
        SCOPED_TRACE(name.toStdString());
        Messages().clear();
        type(name, "aZ9_-");
        EXPECT_EQ(box(name)->text(), "aZ9_-");
        EXPECT_TRUE(Messages().shown.empty());
        QTest::keyClick(box(name), Qt::Key_Backspace);
        EXPECT_EQ(box(name)->text(), "aZ9_");
        // A blank, a semicolon, a dot and a two-byte UTF-8 character, each sent as the key's text
        // alone.
        for (const char* refused : {" ", ";", ".", "\xC3\xA9"}) {
            Messages().clear();
            // Qt::Key_unknown with text makes the box's key filter judge only the character,
            // whatever key code a keyboard would give it.
            QTest::sendKeyEvent(QTest::Click, box(name), Qt::Key_unknown, QString::fromUtf8(refused), {});
            EXPECT_EQ(box(name)->text(), "aZ9_") << refused;
            EXPECT_EQ(Messages().beeps, 2) << refused;
            expectMessage(InvalidKey, "Error!", MsgIcon::Critical);
        }
    }
    // The password boxes take every key.
    Messages().clear();
    // Characters the name box refuses are taken here without a message or a beep. The password
    // checks on OK judge them instead.
    type("txtPassword_1", "a b;.");
    EXPECT_EQ(box("txtPassword_1")->text(), "a b;.");
    EXPECT_TRUE(Messages().shown.empty());
    EXPECT_EQ(Messages().beeps, 0);
}

// Ctrl+V reaches the box as a control character, as the desktop sends it, and is refused as any key out of
// range; Shift+Insert carries no text and pastes, leaving the name to OK's check.
TEST_F(AddPlayerTest, CtrlVIsRefusedAndShiftInsertPastes) {
    open<frmAdd>();
    QGuiApplication::clipboard()->setText("Ann");
    Messages().clear();
    QTest::sendKeyEvent(QTest::Click, box("txtPlayer"), Qt::Key_V, QString(QChar(0x16)), Qt::ControlModifier);
    EXPECT_EQ(box("txtPlayer")->text(), "");
    expectMessage(InvalidKey, "Error!", MsgIcon::Critical);

    Messages().clear();
    // Shift+Insert arrives with no text, so the filter lets it through. The pasted "Ann", a used
    // name, is left for OK to refuse.
    QTest::keyClick(box("txtPlayer"), Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(box("txtPlayer")->text(), "Ann");
    EXPECT_TRUE(Messages().shown.empty());
}

// Ten or twelve characters are typed to show the limits: eight for the name and both passwords,
// ten for the computer. Extra keys are dropped, not wrapped.
TEST_F(AddPlayerTest, BoxesHoldTheirMostCharacters) {
    open<frmAdd>();
    type("txtPlayer", "abcdefghij");
    type("txtComputer", "abcdefghijkl");
    type("txtPassword_1", "abcdefghij");
    type("txtPassword_2", "abcdefghij");
    EXPECT_EQ(box("txtPlayer")->text(), "abcdefgh");
    EXPECT_EQ(box("txtComputer")->text(), "abcdefghij");
    EXPECT_EQ(box("txtPassword_1")->text(), "abcdefgh");
    EXPECT_EQ(box("txtPassword_2")->text(), "abcdefgh");
    EXPECT_TRUE(showsStars("txtPassword_1"));
    EXPECT_TRUE(showsStars("txtPassword_2"));
}

TEST_F(AddPlayerTest, ClearEmptiesNameAndPasswordsButKeepsTheComputer) {
    open<frmAdd>();
    fill("Bob", "PC", "abcd", "abcd");
    box("txtPassword_2")->setFocus();
    click("cmdClear");
    EXPECT_EQ(box("txtPlayer")->text(), "");
    EXPECT_EQ(box("txtComputer")->text(), "PC");
    EXPECT_EQ(box("txtPassword_1")->text(), "");
    EXPECT_EQ(box("txtPassword_2")->text(), "");
    EXPECT_EQ(form->focusWidget()->objectName(), "txtPlayer");
}

// CurrentForm is set to another screen first, so the test can see the close setting it back to
// "frmMain".
TEST_F(AddPlayerTest, ClosingReturnsToTheMenuAndAddsNobody) {
    world->CurrentForm = "frmCommonText-frmAdd";
    open<frmAdd>();
    fill("Bob", "PC", "abcd", "abcd");
    form->close();
    EXPECT_FALSE(isOpen<frmAdd>());
    EXPECT_EQ(world->CurrentForm, "frmMain");
    // Closing with filled boxes writes nothing: no player and no administrator.
    EXPECT_EQ(store().PlayerCount, 0);
    EXPECT_EQ(store().Vitals[VitalsField::AdminName], "");
}

// Enter as the main keyboard and the keypad give it.
const Qt::Key EnterKeys[] = {Qt::Key_Return, Qt::Key_Enter};

// One add by a click gives the expected welcome and entry. Then each of the 4 boxes times 2 Enter
// keys adds one more player, Bob1 to Bob8, at places 5 to 12.
TEST_F(AddPlayerTest, EnterInAnyBoxAddsThePlayerAsOKDoes) {
    addRoster();
    open<frmAdd>();
    fill("Bob", "PC", "bobpass", "bobpass");
    clickOK();
    ASSERT_EQ(store().PlayerCount, 4);
    const test::ShownMessage welcome = Messages().last();
    const PlayerRecord byClick = player(4);

    int added = 0;
    for (const QString box : {"txtPlayer", "txtComputer", "txtPassword_1", "txtPassword_2"}) {
        for (const Qt::Key key : EnterKeys) {
            SCOPED_TRACE(box.toStdString() + (key == Qt::Key_Enter ? ", keypad Enter" : ", Return"));
            ++added;
            const QString name = QString("Bob%1").arg(added), password = QString("pass%1").arg(added);
            open<frmAdd>();
            fill(name, "PC", password, password);
            Messages().clear();
            pressIn(box, key);
            ASSERT_EQ(Messages().shown.size(), 1u);
            EXPECT_EQ(Messages().last().text, welcome.text);
            EXPECT_EQ(Messages().last().title, welcome.title);
            EXPECT_EQ(Messages().last().icon, welcome.icon);
            ASSERT_EQ(store().PlayerCount, 4 + added);
            PlayerRecord entry = player(4 + added);
            EXPECT_EQ(entry[PlayerField::Name], name.toStdString());
            EXPECT_EQ(entry[PlayerField::Password], password.toStdString());
            // Only the name and password are meant to differ. Copying the clicked entry's values
            // over them lets the whole field list be compared at once.
            entry[PlayerField::Name] = byClick[PlayerField::Name];
            entry[PlayerField::Password] = byClick[PlayerField::Password];
            EXPECT_EQ(entry.fields, byClick.fields);
            EXPECT_FALSE(isOpen<frmAdd>());
            EXPECT_EQ(world->CurrentForm, "frmMain");
        }
    }
}

// With the focus on Clear, Return presses Clear instead of the default OK: the boxes empty, the
// computer stays, and nobody is added.
TEST_F(AddPlayerTest, EnterOnTheFocusedClearButtonClearsAndAddsNobody) {
    open<frmAdd>();
    fill("Bob", "PC", "abcd", "abcd");
    Messages().clear();
    pressIn("cmdClear", Qt::Key_Return);
    EXPECT_TRUE(Messages().shown.empty());
    EXPECT_EQ(box("txtPlayer")->text(), "");
    EXPECT_EQ(box("txtComputer")->text(), "PC");
    EXPECT_EQ(box("txtPassword_1")->text(), "");
    EXPECT_EQ(store().PlayerCount, 0);
    EXPECT_TRUE(form->isVisible());
}

} // namespace
} // namespace mk
