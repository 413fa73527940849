/*
 * Drives the retire screen on a roster where Adm administers Bob and Cy, Old is retired, six games
 * are spread among them and Bob has a statistics record. retire() chooses a player, types a
 * password, presets the answer the recorder gives to the question box, then clicks or presses
 * Enter. games() lists each game as player name plus its number, so a check can see exactly which
 * games survive a retirement. Tests that loop reopen the screen between runs; the final loop keeps
 * the store between runs so that retirements add up.
 */
#include <vector>

#include "core/platform/ProgramEnd.h"
#include "core/records/DataFiles.h"
#include "core/records/Roster.h"
#include "gui/app/frmMain.h"
#include "gui/app/frmShutdown.h"
#include "gui/roster/RosterFixture.h"
#include "gui/roster/frmRemove.h"
#include "gui/widgets/FormTimer.h"

namespace mk {
namespace {

using test::Messages;

const std::string InvalidPassword = "You have entered an invalid password!";
const std::string DeleteQuestion = "Are you sure you would like to delete this player?";
const std::string AdminQuestion =
    "You have admin access. If you decide to delete this player the admin password would be saved however "
    "in the future you will not be able to change it. Therefore it is imperitive that you remember the "
    "password if you do decide to delete this player!\r\nAre you sure you would like to delete this player?";

class RetirePlayerTest : public test::RosterTest {
  protected:
    // Adm administers Bob and Cy; Old has retired. Bob played games 2, 3 and 5 of six.
    void SetUp() override {
        RosterTest::SetUp();
        addPlayer("Adm", "adminpw");
        addPlayer("Bob", "bobpass");
        addPlayer("Cy", "cypass");
        addPlayer("Old", "oldpass", "RETIRED");
        makeAdministrator("Adm", "adminpw");
        // This makes games 1 to 6: Cy1, Bob2, Bob3, Adm4, Bob5, Cy6.
        for (const char* name : {"Cy", "Bob", "Bob", "Adm", "Bob", "Cy"})
            addGame(name);
        // Bob's statistics record is checked later to show that retiring keeps statistics.
        StatsRecord& stats = store().StatsRecords[++store().StatsCount];
        stats[StatsField::Player] = "Bob";
        stats[StatsField::OGComplete] = "3";
    }
    void addGame(const std::string& name) {
        GameRecord& game = store().GameRecords[++store().GameCount];
        game[GameField::Player] = name;
        // Round 1's points hold the game's number only so that games() can name each game, as in
        // "Bob2".
        game[GameField::RoundPts(1)] = std::to_string(store().GameCount); // tells the games apart
    }
    std::vector<std::string> games() {
        std::vector<std::string> kept;
        for (int i = 1; i <= store().GameCount; ++i)
            kept.push_back(store().GameRecords[i][GameField::Player] +
                           store().GameRecords[i][GameField::RoundPts(1)]);
        return kept;
    }
    // Retires with the password typed, answering the question as told.
    void retire(const std::string& name, const QString& password, MsgAnswer answer = MsgAnswer::Yes,
                const test::Press& how = {"a click", {}}) {
        choose(name);
        type("txtPassword", password);
        Messages().clear();
        // The answer is set before the press, so the question box the press raises returns it at
        // once.
        Messages().answer(answer);
        press("cmdDelete", how);
    }
};

// Retire is the default button: Enter in the list or the box presses it.
const test::Press RetirePresses[] = {
    {"a click on Retire", {}},
    {"Return in the password box", "txtPassword", Qt::Key_Return},
    {"keypad Enter in the list", "cboPlayer", Qt::Key_Enter},
};

// The transient and retired players are left out of the list. The list is not editable, so only
// listed players can be chosen.
TEST_F(RetirePlayerTest, TheListOffersTheActivePlayers) {
    addPlayer("Tra", "trapass", "TRANSIENT");
    open<frmRemove>();
    EXPECT_EQ(form->windowTitle(), " Retire A Player");
    EXPECT_EQ(labels(), QStringList({"Retire Player", "Password", "Help"}));
    EXPECT_EQ(caption("cmdDelete"), "Retire");
    EXPECT_EQ(caption("cmdClear"), "Clear");
    EXPECT_TRUE(showsStars("txtPassword"));
    EXPECT_EQ(listItems(), QStringList({"<Choose player>", "Adm", "Bob", "Cy"}));
    EXPECT_EQ(list()->currentIndex(), 0);
    EXPECT_FALSE(list()->isEditable());
    EXPECT_EQ(box("txtPassword")->toolTip(), "Enter password of player or admin password");
}

// With only the placeholder chosen, no press shows a message or deletes anything. The focus goes
// to the list.
TEST_F(RetirePlayerTest, WithoutAChosenPlayerTheListTakesTheFocus) {
    for (const test::Press& how : RetirePresses) {
        SCOPED_TRACE(how.name);
        open<frmRemove>();
        type("txtPassword", "adminpw");
        Messages().clear();
        press("cmdDelete", how);
        EXPECT_TRUE(Messages().shown.empty());
        EXPECT_EQ(form->focusWidget(), list());
        EXPECT_EQ(store().GameCount, 6);
        EXPECT_TRUE(form->isVisible());
        reopen();
    }
}

// Every case is answered No, so nothing changes even when the password passes. Refused cases show
// the invalid-password error on the password box. Accepted cases show the question, and the
// administrator retiring himself gets the longer warning. Each case runs once for each of the
// three presses.
TEST_F(RetirePlayerTest, OnlyThePlayersOwnOrTheAdministratorsPasswordRetires) {
    struct Case {
        const char* name;
        std::string player;
        QString password;
        std::string question; // "" when the password is refused
    };
    const std::vector<Case> cases = {
        {"the player's own password", "Bob", "bobpass", DeleteQuestion},
        {"the administrator retires another", "Bob", "adminpw", DeleteQuestion},
        {"another player's password", "Bob", "cypass", ""},
        {"a retired player's password", "Bob", "oldpass", ""},
        {"no password", "Bob", "", ""},
        {"letter case counts", "Bob", "BOBPASS", ""},
        {"the administrator retires himself", "Adm", "adminpw", AdminQuestion},
        {"an ordinary player cannot retire the administrator", "Adm", "bobpass", ""},
    };
    for (const test::Press& how : RetirePresses) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", by " + how.name);
            open<frmRemove>();
            retire(c.player, c.password, MsgAnswer::No, how);
            if (c.question.empty()) {
                expectRefusal(InvalidPassword, "txtPassword");
            } else {
                expectMessage(c.question, "Delete?", MsgIcon::Question, MsgButtons::YesNo);
                EXPECT_EQ(form->focusWidget(), list()); // No: back to the list
            }
            EXPECT_TRUE(isOpen<frmRemove>());
            EXPECT_TRUE(form->isVisible());
            EXPECT_EQ(store().GameCount, 6);
            EXPECT_EQ(player(2)[PlayerField::Status], "ACTIVE");
            EXPECT_EQ(player(1)[PlayerField::Status], "ACTIVE");
            reopen();
        }
    }
}

TEST_F(RetirePlayerTest, TheAdministratorNeedsTheAdministratorsPasswordItself) {
    // Adm's entry password no longer matches the administrator's password in the vitals. Only the
    // vitals password retires him, so "rosterpw" is refused.
    store().PlayerList[1][PlayerField::Password] = "rosterpw"; // his roster password went its own way
    open<frmRemove>();
    retire("Adm", "rosterpw");
    expectRefusal(InvalidPassword, "txtPassword");
    EXPECT_EQ(store().GameCount, 6);
}

TEST_F(RetirePlayerTest, ABlankAdministratorsPasswordRetiresNobody) {
    // With a blank administrator's name and password, a blank typed password still does not match,
    // so Bob stays active.
    makeAdministrator("", "");
    open<frmRemove>();
    retire("Bob", "");
    expectRefusal(InvalidPassword, "txtPassword");
    EXPECT_EQ(player(2)[PlayerField::Status], "ACTIVE");
}

// Answering Yes gives two messages: the question, then the confirmation. Bob's games 2, 3 and 5
// are removed, and his name goes into the removal list at place 1.
TEST_F(RetirePlayerTest, RetiringDeletesThePlayersGamesAndMarksHimRetired) {
    world->CurrentForm = "frmCommonText-frmRemove";
    open<frmRemove>();
    retire("Bob", "bobpass");
    ASSERT_EQ(Messages().shown.size(), 2u);
    EXPECT_EQ(Messages().shown[0].text, DeleteQuestion);
    EXPECT_EQ(Messages().last().text,
              "Player has been deleted. A delete is translated as an early RETIREMENT!");
    EXPECT_EQ(Messages().last().title, "Player Deleted!");
    EXPECT_EQ(Messages().last().icon, MsgIcon::Information);

    EXPECT_EQ(games(), std::vector<std::string>({"Cy1", "Adm4", "Cy6"}));
    EXPECT_EQ(store().RemovalCount, 1);
    EXPECT_EQ(store().RemovalNames[1], "Bob");
    // His entry, its password and his statistics stay.
    EXPECT_EQ(store().PlayerCount, 4);
    EXPECT_EQ(player(2)[PlayerField::Name], "Bob");
    EXPECT_EQ(player(2)[PlayerField::Status], "RETIRED");
    EXPECT_EQ(player(2)[PlayerField::Password], "bobpass");
    EXPECT_EQ(store().StatsCount, 1);
    EXPECT_EQ(store().StatsRecords[1][StatsField::Player], "Bob");
    EXPECT_EQ(store().StatsRecords[1][StatsField::OGComplete], "3");

    EXPECT_EQ(world->CurrentForm, "frmMain");
    EXPECT_FALSE(isOpen<frmRemove>());
}

// Retiring the administrator removes only his game 4. The vitals keep his name and password.
TEST_F(RetirePlayerTest, TheAdministratorRetiringHimselfKeepsTheAdministratorsNameAndPassword) {
    open<frmRemove>();
    retire("Adm", "adminpw");
    EXPECT_EQ(Messages().shown.size(), 2u);
    EXPECT_EQ(player(1)[PlayerField::Status], "RETIRED");
    EXPECT_EQ(games(), std::vector<std::string>({"Cy1", "Bob2", "Bob3", "Bob5", "Cy6"}));
    EXPECT_EQ(store().Vitals[VitalsField::AdminName], "Adm");
    EXPECT_EQ(store().Vitals[VitalsField::AdminPass], "adminpw");
}

// The data paths point into the test's folder, so the save writes real files. Renaming Bob's entry
// after the list was filled makes the retirement fail at run time. The saving screen then appears
// with its error label, no game is deleted, and its timer tick ends the program after writing
// pl1.ini.
TEST_F(RetirePlayerTest, ARunTimeErrorSavesEverythingThroughTheErrorExit) {
    SetDataPaths(store(), dataFolder());
    open<frmRemove>();
    store().PlayerList[2][PlayerField::Name] = "Robert"; // the listed name has no entry any more
    retire("Bob", "bobpass");
    frmShutdown* saving = screens->find<frmShutdown>();
    ASSERT_NE(saving, nullptr);
    EXPECT_FALSE(saving->findChild<QLabel*>("lblError")->isHidden());
    EXPECT_FALSE(isOpen<frmRemove>());
    EXPECT_EQ(world->CurrentForm, "frmMain"); // the retire screen's close sets it back, as always
    EXPECT_EQ(store().GameCount, 6);
    // The saving screen still ends the program after its save.
    EXPECT_THROW(saving->findChild<FormTimer*>("tmrSave")->tick(), ProgramEnded);
    EXPECT_EQ(endings, 1);
    EXPECT_FALSE(readDataFile("pl1.ini").empty());
}

// With three active players the menu's retire option is enabled. Once Cy is retired by hand and
// Bob through the screen, only Adm is active and the option turns off. Setting Bob active again
// and closing by the close box turns it back on, showing that both ways of closing refresh the
// menu.
TEST_F(RetirePlayerTest, TheMenuBeneathIsRefreshedWhenTheScreenCloses) {
    world->CurrentForm = "frmMain";
    frmMain& menu = screens->show<frmMain>();
    QLabel* retireOption = menu.findChild<QLabel*>("lblOption_5");
    ASSERT_TRUE(retireOption->isEnabled());

    store().PlayerList[3][PlayerField::Status] = "RETIRED"; // Cy retired elsewhere: two are left
    open<frmRemove>();
    retire("Bob", "bobpass");
    EXPECT_FALSE(retireOption->isEnabled()); // Adm alone cannot retire

    store().PlayerList[2][PlayerField::Status] = "ACTIVE"; // and a close by the close box refreshes too
    open<frmRemove>();
    form->close();
    EXPECT_TRUE(retireOption->isEnabled());
}

TEST_F(RetirePlayerTest, ClearEmptiesThePassword) {
    open<frmRemove>();
    type("txtPassword", "bobpass");
    click("cmdClear");
    EXPECT_EQ(box("txtPassword")->text(), "");
}

TEST_F(RetirePlayerTest, ClosingReturnsToTheMenuAndRetiresNobody) {
    world->CurrentForm = "frmCommonText-frmRemove";
    open<frmRemove>();
    choose("Bob");
    type("txtPassword", "bobpass");
    form->close();
    EXPECT_EQ(world->CurrentForm, "frmMain");
    EXPECT_EQ(player(2)[PlayerField::Status], "ACTIVE");
    EXPECT_EQ(store().GameCount, 6);
}

// The store is not reset between cases, so retirements add up: Bob's leaves Cy1, Adm4 and Cy6,
// Cy's leaves Adm4, and Adm's leaves none. Each case uses a different press from RetirePresses,
// matched by index.
TEST_F(RetirePlayerTest, AClickOrEnterInTheListOrTheBoxRetires) {
    struct Case {
        std::string player;
        QString password;
        std::string question;
        std::vector<std::string> gamesLeft; // each retirement leaves the others' games
    };
    const Case cases[] = {
        {"Bob", "bobpass", DeleteQuestion, {"Cy1", "Adm4", "Cy6"}},
        {"Cy", "cypass", DeleteQuestion, {"Adm4"}},
        {"Adm", "adminpw", AdminQuestion, {}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const test::Press& how = RetirePresses[i];
        SCOPED_TRACE(c.player + ", by " + how.name);
        open<frmRemove>();
        retire(c.player, c.password, MsgAnswer::Yes, how);
        ASSERT_EQ(Messages().shown.size(), 2u);
        EXPECT_EQ(Messages().shown[0].text, c.question);
        EXPECT_EQ(Messages().last().title, "Player Deleted!");
        // FindPlayer gives the roster place of the named player, so the status is read from that
        // player's entry whatever his place.
        EXPECT_EQ(player(FindPlayer(store(), c.player))[PlayerField::Status], "RETIRED");
        EXPECT_EQ(store().RemovalNames[1], c.player);
        EXPECT_EQ(games(), c.gamesLeft);
        EXPECT_FALSE(isOpen<frmRemove>());
        EXPECT_EQ(world->CurrentForm, "frmMain");
    }
}

// Return on the focused Clear button only empties the password. No question is asked and Bob stays
// active.
TEST_F(RetirePlayerTest, EnterOnTheFocusedClearButtonOnlyClears) {
    open<frmRemove>();
    choose("Bob");
    type("txtPassword", "bobpass");
    Messages().clear();
    pressIn("cmdClear", Qt::Key_Return);
    EXPECT_TRUE(Messages().shown.empty());
    EXPECT_EQ(box("txtPassword")->text(), "");
    EXPECT_EQ(player(2)[PlayerField::Status], "ACTIVE");
    EXPECT_TRUE(form->isVisible());
}

} // namespace
} // namespace mk
