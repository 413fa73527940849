/*
 * Drives the change-password screen on a roster of four: Adm administers, Bob is active, Old is
 * retired and Tra is transient. Each test chooses a player from the list and fills the old and new
 * password boxes. change() types the old password, pastes the two new ones, clears the recorder
 * and clicks Save, so checks afterwards see only that Save's message and the stored passwords.
 * Refusal cases reopen the screen between runs so each starts empty.
 */
#include <vector>

#include "gui/roster/RosterFixture.h"
#include "gui/roster/frmPassword.h"

namespace mk {
namespace {

using test::Messages;

class ChangePasswordTest : public test::RosterTest {
  protected:
    // Adm administers Bob; Old has retired and Tra is known only through received statistics.
    void SetUp() override {
        RosterTest::SetUp();
        addPlayer("Adm", "adminpw");
        addPlayer("Bob", "bobpass");
        addPlayer("Old", "oldpass", "RETIRED");
        addPlayer("Tra", "trapass", "TRANSIENT");
        makeAdministrator("Adm", "adminpw");
    }
    void change(const std::string& name, const QString& old, const QString& fresh, const QString& again) {
        choose(name);
        type("txtPassword_0", old);
        paste("txtPassword_1", fresh); // a control character comes only through a paste
        paste("txtPassword_2", again);
        Messages().clear();
        click("cmdSave");
    }
};

// Only the active players follow the "<Choose player>" entry at index 0. With no player chosen,
// Save shows nothing and sends the focus to the list.
TEST_F(ChangePasswordTest, TheListOffersTheActivePlayers) {
    open<frmPassword>();
    EXPECT_EQ(form->windowTitle(), " Change Password");
    EXPECT_EQ(listItems(), QStringList({"<Choose player>", "Adm", "Bob"}));
    EXPECT_EQ(list()->currentIndex(), 0);
    EXPECT_EQ(labels(), QStringList({"Player", "Old", "New", "New Again", "Help"}));
    EXPECT_EQ(caption("cmdSave"), "Save");
    const QStringList tooltips = {"Old Password", "New Password", "Type New Password again to verify"};
    for (int i = 0; i < 3; ++i) {
        const QString name = QString("txtPassword_%1").arg(i);
        EXPECT_EQ(box(name)->toolTip(), tooltips[i]);
        EXPECT_TRUE(showsStars(name));
        EXPECT_EQ(box(name)->maxLength(), 8);
    }

    type("txtPassword_1", "newpass1");
    Messages().clear();
    click("cmdSave");
    EXPECT_TRUE(Messages().shown.empty());
    EXPECT_EQ(form->focusWidget(), list());
}

TEST_F(ChangePasswordTest, RefusalsComeInTheirOrderWithTheirMessageAndFocus) {
    struct Case {
        const char* name;
        QString old, fresh, again;
        std::string message;
        QString focus;
    };
    // The cases run in order of the checks. The old password is judged first, even when the new
    // one is too short. An administrator's password does not count as Bob's old one. The new
    // password may not equal Bob's current password or any retired or transient player's.
    const std::vector<Case> cases = {
        {"a wrong old password before everything else", "bobpasS", "ab", "",
         "You have entered an invalid password!", "txtPassword_0"},
        {"the administrator's password is no old password", "adminpw", "newpass", "newpass",
         "You have entered an invalid password!", "txtPassword_0"},
        {"three characters before a mismatch", "bobpass", "abc", "xyz",
         "Please enter a password that is greater than three characters!", "txtPassword_1"},
        {"a semicolon", "bobpass", "new;pass", "new;pass", test::UnstorableText, "txtPassword_1"},
        {"a control character", "bobpass", "new\npass", "new\npass", test::UnstorableText, "txtPassword_1"},
        {"not the same twice", "bobpass", "newpass", "newpasS",
         "Please enter the same password twice for verification purposes!", "txtPassword_1"},
        {"his current password", "bobpass", "bobpass", "bobpass", "Invalid password. Password rejected!",
         "txtPassword_1"},
        {"a retired player's password", "bobpass", "oldpass", "oldpass",
         "Invalid password. Password rejected!", "txtPassword_1"},
        {"a transient player's password", "bobpass", "trapass", "trapass",
         "Invalid password. Password rejected!", "txtPassword_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open<frmPassword>();
        change("Bob", c.old, c.fresh, c.again);
        expectRefusal(c.message, c.focus);
        // A refusal of the new password empties the "again" box. An old-password refusal leaves it
        // as typed.
        const bool newRefused = c.focus == "txtPassword_1";
        EXPECT_EQ(box("txtPassword_2")->text(), newRefused ? QString() : c.again);
        EXPECT_EQ(box("txtPassword_1")->text(), c.fresh);
        // Place 2 is Bob, and every refusal leaves his stored password unchanged.
        EXPECT_EQ(player(2)[PlayerField::Password], "bobpass");
        EXPECT_TRUE(isOpen<frmPassword>());
        reopen();
    }
}

// CurrentForm points elsewhere first, so the test shows a successful save setting it back to
// "frmMain" and closing the screen.
TEST_F(ChangePasswordTest, APlayersPasswordChanges) {
    world->CurrentForm = "frmCommonText-frmPassword";
    open<frmPassword>();
    change("Bob", "bobpass", "bob2", "bob2");
    ASSERT_EQ(Messages().shown.size(), 1u);
    EXPECT_EQ(Messages().last().text, "Your password has been updated!");
    EXPECT_EQ(Messages().last().title, "Password Change Complete!");
    EXPECT_EQ(Messages().last().icon, MsgIcon::Information);
    EXPECT_EQ(player(2)[PlayerField::Password], "bob2");
    // A non-administrator's change leaves the administrator's stored password alone.
    EXPECT_EQ(store().Vitals[VitalsField::AdminPass], "adminpw");
    EXPECT_EQ(world->CurrentForm, "frmMain");
    EXPECT_FALSE(isOpen<frmPassword>());
}

// When the administrator changes his own password, both his roster entry and the administrator's
// password in the vitals take the new one.
TEST_F(ChangePasswordTest, TheAdministratorsStoredPasswordFollowsHisOwn) {
    open<frmPassword>();
    change("Adm", "adminpw", "admin2pw", "admin2pw");
    EXPECT_EQ(player(1)[PlayerField::Password], "admin2pw");
    EXPECT_EQ(store().Vitals[VitalsField::AdminPass], "admin2pw");
}

TEST_F(ChangePasswordTest, ClosingReturnsToTheMenuAndChangesNothing) {
    world->CurrentForm = "frmCommonText-frmPassword";
    open<frmPassword>();
    choose("Bob");
    type("txtPassword_0", "bobpass");
    form->close();
    EXPECT_EQ(world->CurrentForm, "frmMain");
    EXPECT_EQ(player(2)[PlayerField::Password], "bobpass");
}

// The screen has no default button, so Return in any control, the focused Save button included,
// neither saves nor shows a message.
TEST_F(ChangePasswordTest, TheScreenHasNoDefaultButtonSoEnterSavesNothing) {
    open<frmPassword>();
    choose("Bob");
    type("txtPassword_0", "bobpass");
    type("txtPassword_1", "newpass1");
    type("txtPassword_2", "newpass1");
    for (const QString name : {"cboPlayer", "txtPassword_0", "txtPassword_1", "txtPassword_2", "cmdSave"}) {
        SCOPED_TRACE(name.toStdString());
        Messages().clear();
        pressIn(name, Qt::Key_Return);
        EXPECT_TRUE(Messages().shown.empty());
        EXPECT_EQ(player(2)[PlayerField::Password], "bobpass");
        EXPECT_TRUE(form->isVisible());
    }
}

} // namespace
} // namespace mk
