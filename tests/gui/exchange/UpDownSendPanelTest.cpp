/*
 * Tests the send panel's lamp and face before any mail is sent. Opening the panel shows it red
 * with ":|", and the address, typed or chosen from the remembered ones, can turn it green with
 * ":)". Characters the memory file cannot store are refused with an error box. The fixture's
 * panelOpen needs all five parts of the panel to show and the opening button to be hidden. Each
 * looped case opens and closes the screen, so every case starts fresh.
 */
#include <gtest/gtest.h>

#include "ExchangeFixture.h"
#include "gui/widgets/TypedText.h"

namespace mk {
namespace {

using test::Messages;

class UpDownSendPanelTest : public test::ExchangeTest {
  protected:
    void openPanel() { click("lblSendStats"); }
    QString face() const { return label("lblSend")->text(); }
    bool panelOpen() const {
        return !label("lblSendStats")->isVisible() && email()->isVisible() && label("lblSend")->isVisible() &&
               lamp()->isVisible() && label("lblInstruct")->isVisible();
    }
};

TEST_F(UpDownSendPanelTest, OpeningThePanelShowsItWithTheWaitingFaceOnRed) {
    open();
    openPanel();
    EXPECT_TRUE(panelOpen());
    EXPECT_EQ(face(), ":|");
    EXPECT_EQ(lamp()->FillColor(), LampRed);
    // The face lies over the lamp and takes its clicks.
    EXPECT_EQ(label("lblSend")->geometry(), lamp()->geometry());
    EXPECT_TRUE(lamp()->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(UpDownSendPanelTest, AnAddressOfSixCharactersNotAllBlankTurnsTheLampGreen) {
    struct Case {
        QString typed;
        bool green;
    } cases[] = {
        {"a@b.c", false}, {"a@b.cd", true}, {"      ", false}, {"  a   ", true}, {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        open();
        openPanel();
        typeAddress(c.typed);
        EXPECT_EQ(lamp()->FillColor(), c.green ? LampGreen : LampRed);
        EXPECT_EQ(face(), c.green ? ":)" : ":|");
        close();
    }
}

TEST_F(UpDownSendPanelTest, TheLampStaysGreenWhileTheAddressIsShortenedUntilThePanelOpensAgain) {
    open();
    openPanel();
    typeAddress("ann@example.org");
    // Clearing the box does not undo the green.
    email()->lineEdit()->clear();
    EXPECT_EQ(lamp()->FillColor(), LampGreen);
    EXPECT_EQ(face(), ":)");
    // Three characters, yet the lamp stays green.
    typeAddress("a@b");
    EXPECT_EQ(lamp()->FillColor(), LampGreen);
}

TEST_F(UpDownSendPanelTest, ARememberedAddressChosenFromTheListTurnsTheLampGreen) {
    store().Memory[MemoryField::RecentEmail1] = "ann@example.org";
    open();
    openPanel();
    EXPECT_EQ(lamp()->FillColor(), LampRed);
    choose(email(), 0);
    EXPECT_EQ(email()->currentText(), "ann@example.org");
    EXPECT_EQ(lamp()->FillColor(), LampGreen);
}

TEST_F(UpDownSendPanelTest, TheLastAddressIsJudgedAgainWhenThePanelOpens) {
    store().Memory[MemoryField::LastExchangeEmail] = "bea@example.org";
    open();
    // open alone leaves the lamp hidden; only the panel shows it.
    EXPECT_FALSE(lamp()->isVisible());
    openPanel();
    // The last address fills the box when the panel opens.
    EXPECT_EQ(email()->currentText(), "bea@example.org");
    EXPECT_EQ(lamp()->FillColor(), LampGreen);
    EXPECT_EQ(face(), ":)");
}

TEST_F(UpDownSendPanelTest, AClickOnTheFaceWhileTheLampIsRedDoesNothing) {
    open();
    openPanel();
    // Three characters keep the lamp red.
    typeAddress("a@b");
    click("lblSend");
    // A red click asks no dialog, shows no box and leaves the face and the panel as they were.
    EXPECT_TRUE(dialogs.asked.empty());
    EXPECT_TRUE(Messages().shown.empty());
    EXPECT_EQ(face(), ":|");
    EXPECT_TRUE(panelOpen());
}

TEST_F(UpDownSendPanelTest, AnAddressRefusesWhatTheMemoryFileCannotHold) {
    // A semicolon, a tab, a character outside the code page, and one outside the 16-bit range that
    // UTF-8 writes in four bytes.
    const QString refused[] = {";", "\t", QString(QChar(0x0101)), QString::fromUtf8("\xF0\x9F\x98\x80")};
    for (const QString& typed : refused) {
        SCOPED_TRACE(typed.toStdString());
        open();
        openPanel();
        typeAddress("ann@ex");
        Messages().clear();
        email()->lineEdit()->insert(typed);
        EXPECT_EQ(shown(), (std::vector<std::string>{UnstorableTextMessage}));
        EXPECT_EQ(Messages().last().title, "Error!");
        EXPECT_EQ(Messages().last().icon, MsgIcon::Critical);
        // The refused insert is taken back, and the box keeps what it held before.
        EXPECT_EQ(email()->currentText(), "ann@ex");
        close();
    }
    // A character of the code page beyond plain letters is an address's own business.
    open();
    openPanel();
    Messages().clear();
    // The é is accepted, and the sixteen characters turn the lamp green.
    email()->lineEdit()->insert(QString::fromUtf8("jos\xC3\xA9@example.org"));
    EXPECT_TRUE(Messages().shown.empty());
    EXPECT_EQ(lamp()->FillColor(), LampGreen);
}

} // namespace
} // namespace mk
