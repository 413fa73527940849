/*
 * Tests the configuration screen of a shadow create game, where the opponent's address goes in the
 * first box and the player's own in the second. The fixture sets a one-player "Shadow-Create" game
 * for Bob and opens the screen under its own key; letsPlay fills both boxes and clicks OK. The
 * tests then read the memory record, which keeps the two last addresses and seven recent ones, and
 * the world's address fields, to see what the click stored or refused.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "gui/game/frmGameType.h"
#include "gui/game/frmGameboard.h"
#include "gui/game/shadow/ShadowScreenFixture.h"
#include "gui/game/shadow/frmShadowCreate.h"
#include "gui/widgets/TypedText.h"

namespace mk {
namespace {

using test::Messages;

class ShadowCreateTest : public test::ShadowScreenTest {
  protected:
    void SetUp() override {
        ShadowScreenTest::SetUp();
        world->GameType = "Shadow-Create";
        world->NumberOfPlayers = "1";
        world->GamePlayers[0] = {"Bob", "7654321"};
    }
    MemoryRecord& memory() { return store().Memory; }
    frmShadowCreate& openCreate() {
        screen = &open<frmShadowCreate>("frmShadowCreate");
        return *screen;
    }
    // Box 1 holds the opponent's address and box 2 the player's own, as letsPlay fills them.
    QComboBox* box(int k) { return control<QComboBox>(screen, k == 1 ? "cboEmail_1" : "cboEmail_2"); }
    QStringList entries(int k) {
        QStringList items;
        for (int i = 0; i < box(k)->count(); ++i)
            items << box(k)->itemText(i);
        return items;
    }
    void letsPlay(const QString& opponent, const QString& own) {
        box(1)->setEditText(opponent);
        box(2)->setEditText(own);
        Messages().clear();
        // Messages is cleared just before the click, so a case sees only what this click showed.
        click(control<QPushButton>(screen, "cmdOK"));
    }
    std::vector<std::string> remembered() {
        std::vector<std::string> addresses;
        // All seven recent slots in order, empty ones included, so whole lists can be compared.
        for (std::size_t slot = MemoryField::RecentEmail1; slot <= MemoryField::RecentEmail7; ++slot)
            addresses.push_back(memory()[slot]);
        return addresses;
    }
    bool focusIn(int k) {
        // Focus in an editable combo box may rest on the box or on its line edit, so either
        // counts.
        return screen->focusWidget() == box(k) || screen->focusWidget() == box(k)->lineEdit();
    }

    frmShadowCreate* screen = nullptr;
};

TEST_F(ShadowCreateTest, TheBoxesOfferTheRememberedAddressesAndShowTheLastOnes) {
    // Slots 2 and 5 are filled with gaps around them; both boxes list only the filled slots, in
    // slot order, and each shows its last address even when, like "me@x", that address is not in
    // the list.
    memory()[MemoryField::RecentEmail2] = "b@x";
    memory()[MemoryField::RecentEmail5] = "e@x";
    memory()[MemoryField::LastOpponentEmail] = "e@x";
    memory()[MemoryField::LastOwnEmail] = "me@x";
    openCreate();
    EXPECT_EQ(screen->windowTitle(), "Shadow Player - Create - Configuration");
    EXPECT_EQ(control<QLabel>(screen, "Label4")->text(),
              "Both computers must be able to send e-mail or game data will not be sent.");
    for (int k = 1; k <= 2; ++k)
        EXPECT_EQ(entries(k), QStringList({"b@x", "e@x"}));
    EXPECT_EQ(box(1)->currentText(), "e@x");
    EXPECT_EQ(box(2)->currentText(), "me@x");
}

TEST_F(ShadowCreateTest, OpenedUnderAnotherNameTheBoxesStayEmpty) {
    memory()[MemoryField::RecentEmail1] = "a@x";
    memory()[MemoryField::LastOwnEmail] = "me@x";
    // Under any key but "frmShadowCreate" the screen fills neither box.
    world->CurrentForm = "frmMain";
    screen = &screens->show<frmShadowCreate>();
    EXPECT_EQ(box(1)->count(), 0);
    EXPECT_TRUE(box(2)->currentText().isEmpty());
}

TEST_F(ShadowCreateTest, EachBoxMustHoldOneStorableAddress) {
    struct Case {
        const char* opponent;
        const char* own;
        std::string message;
        int focus;
    } cases[] = {
        {"", "", "Please enter a valid e-mail address!", 1},
        {"   ", "me@x", "Please enter a valid e-mail address!", 1},
        {"you@x", "", "Please enter a valid e-mail address!", 2},
        {"you@x, eve@x", "me@x", "Please enter a valid e-mail address!", 1},
        {"you@x", "me @x", "Please enter a valid e-mail address!", 2},
        {"you@x", "<me@x>", "Please enter a valid e-mail address!", 2},
        {"you@x;eve@x", "me@x", UnstorableTextMessage, 1},
        {"you@x", "me@x\tcc", UnstorableTextMessage, 2},
        {"you@x", "me@x\n", UnstorableTextMessage, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opponent + std::string("/") + c.own);
        openCreate();
        // Copied so a refused click can be shown to leave every memory field as it was.
        const MemoryRecord before = memory();
        letsPlay(QString::fromUtf8(c.opponent), QString::fromUtf8(c.own));
        ASSERT_EQ(Messages().shown.size(), 1u);
        EXPECT_EQ(Messages().last().text, c.message);
        EXPECT_EQ(Messages().last().title, "Error!");
        EXPECT_EQ(Messages().last().icon, MsgIcon::Critical);
        EXPECT_TRUE(focusIn(c.focus));
        EXPECT_EQ(memory().fields, before.fields);
        EXPECT_TRUE(world->OpponentEmail.empty());
        EXPECT_EQ(world->CurrentForm, "frmShadowCreate");
        EXPECT_NE(screens->find<frmShadowCreate>(), nullptr);
        // Restarts the fixture so each case opens a new screen on reinitialised records.
        TearDown();
        SetUp();
    }
}

TEST_F(ShadowCreateTest, LetsPlayStoresTheAddressesAsTypedAndStartsTheRecordedGame) {
    openCreate();
    // Blanks around the opponent's address pass the check, while an all-blank box fails, and they
    // are stored with the address.
    letsPlay(" you@x ", "me@x");
    EXPECT_TRUE(Messages().shown.empty());
    EXPECT_EQ(world->OpponentEmail, " you@x ");
    EXPECT_EQ(world->OwnEmail, "me@x");
    EXPECT_EQ(memory()[MemoryField::LastOpponentEmail], " you@x ");
    EXPECT_EQ(memory()[MemoryField::LastOwnEmail], "me@x");
    // The opponent's address takes the first free recent slot and the player's own the next.
    EXPECT_EQ(remembered(), std::vector<std::string>({" you@x ", "me@x", "", "", "", "", ""}));
    // The player's own address, not the opponent's, becomes the creator's.
    EXPECT_EQ(store().Shadow.CreatorEmail, "me@x");
    EXPECT_EQ(store().Shadow.CreatorGameType, "Shadow-Create");
    EXPECT_EQ(world->CurrentForm, "frmGameboard");
    EXPECT_EQ(screens->find<frmShadowCreate>(), nullptr);
    ASSERT_NE(screens->find<frmGameboard>(), nullptr);
    EXPECT_EQ(store().Shadow.CreatorName, "Bob") << "the board records the creator's game";
}

// Enter in a box keeps the address as typed: the list does not swap it for a remembered one in other
// letter case, which is another address.
TEST_F(ShadowCreateTest, EnterInABoxKeepsTheLetterCaseTyped) {
    memory()[MemoryField::RecentEmail1] = "Ann@Example.org";
    openCreate();
    for (int k = 1; k <= 2; ++k) {
        QLineEdit* typed = box(k)->lineEdit();
        typed->clear();
        QTest::keyClicks(typed, k == 1 ? "ann@example.org" : "ANN@EXAMPLE.ORG");
        QTest::keyClick(typed, Qt::Key_Return);
    }
    Messages().clear();
    click(control<QPushButton>(screen, "cmdOK"));
    EXPECT_TRUE(Messages().shown.empty());
    EXPECT_EQ(world->OpponentEmail, "ann@example.org");
    EXPECT_EQ(world->OwnEmail, "ANN@EXAMPLE.ORG");
    EXPECT_EQ(remembered(), std::vector<std::string>(
                                {"Ann@Example.org", "ann@example.org", "ANN@EXAMPLE.ORG", "", "", "", ""}));
}

TEST_F(ShadowCreateTest, AnAddressIsRememberedOnceAndAFullListTurnsOver) {
    for (std::size_t slot = MemoryField::RecentEmail1; slot <= MemoryField::RecentEmail7; ++slot)
        memory()[slot] = "old" + std::to_string(slot) + "@x";
    // Every slot is filled and the counter stands at 7, the last slot, so the next address must
    // wrap round.
    memory()[MemoryField::RecentEmailSlot] = "7";
    openCreate();
    letsPlay("new@x", "new@x");
    const std::vector<std::string> addresses = remembered();
    // new@x lands in slot 1 and the counter then reads 1; the own address equals it, so it takes
    // no second slot.
    EXPECT_EQ(addresses[0], "new@x");
    EXPECT_EQ(std::count(addresses.begin(), addresses.end(), "new@x"), 1);
    EXPECT_EQ(memory()[MemoryField::RecentEmailSlot], "1");
}

TEST_F(ShadowCreateTest, GoBackAndTheCloseBoxReturnToTheSetupAndStoreNothing) {
    // Go Back and the close box end alike: the setup shows again, CurrentForm is back on
    // "frmMain", and neither address is stored.
    for (bool back : {true, false}) {
        SCOPED_TRACE(back ? "Go Back" : "close box");
        openCreate();
        box(1)->setEditText("you@x");
        box(2)->setEditText("me@x");
        if (back)
            click(control<QPushButton>(screen, "cmdBack"));
        else
            screen->close();
        EXPECT_EQ(screens->find<frmShadowCreate>(), nullptr);
        ASSERT_NE(screens->find<frmGameType>(), nullptr);
        EXPECT_TRUE(screens->find<frmGameType>()->isVisible());
        EXPECT_EQ(world->CurrentForm, "frmMain");
        EXPECT_TRUE(world->OpponentEmail.empty());
        EXPECT_TRUE(memory()[MemoryField::LastOpponentEmail].empty());
        TearDown();
        SetUp();
    }
}

} // namespace
} // namespace mk
