/*
 * Tests sending statistics by e-mail from the exchange screen's send panel, against a local mail
 * sink that keeps every message delivered to it. A test opens the screen, queues an answer for the
 * attachment's file dialog with pickAttachment, then opens the panel, types an address and clicks
 * the face through send. It then checks the dialog that was asked, the message box shown, what the
 * sink received, the panel's widgets and the addresses kept in the store's memory record. The
 * dialog answer has to be queued before the click that asks for it.
 */
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "ExchangeFixture.h"
#include "common/MailSink.h"

namespace mk {
namespace {

using test::MailSink;
using test::Messages;
using test::ReceivedMail;

// The exact body the sink must receive; the first test compares it whole.
const std::string Body =
    "I would like to add my stats to yours. If you would like to add my stats to see how "
    "they compare to yours please download stats and load to application "
    "(Upload-Download w/Others).";

class UpDownSendPanelMailTest : public test::ExchangeTest {
  protected:
    void SetUp() override {
        ExchangeTest::SetUp();
        // A fatal failure here skips the test body, so no test runs against a sink that could not
        // start.
        ASSERT_TRUE(sink.Started()) << "msmtp and python3-aiosmtpd are needed (scripts/setup)";
    }

    // A file on the desktop, as the screen asks the player to save one before he sends it.
    std::string desktopFile(const std::string& bytes) const {
        // mkpath also succeeds when Desktop already exists. Every call rewrites the same file name
        // with Truncate, so a second call replaces the first file's bytes.
        QDir(home->path()).mkpath("Desktop");
        const QString path = home->path() + "/Desktop/SharedKelvroStats.txt";
        QFile file(path);
        // EXPECT rather than ASSERT, because this helper returns a value; the path is returned
        // even if the open failed.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        return path.toStdString();
    }
    // Queues a Chosen answer carrying this path for the next file dialog the screen asks.
    void pickAttachment(const std::string& path) { dialogs.choices.push_back({DialogOutcome::Chosen, path}); }

    // Opens the panel, types the address and clicks the face.
    void send(const QString& address) {
        click("lblSendStats");
        typeAddress(address);
        click("lblSend");
    }
    QString face() const { return label("lblSend")->text(); }
    // The panel counts as open when the address box shows and the button that opens it is hidden.
    bool panelOpen() const { return email()->isVisible() && !label("lblSendStats")->isVisible(); }

    // A member, so it lives through the whole test; Received lists the mails it has taken so far.
    MailSink sink;
};

TEST_F(UpDownSendPanelMailTest, TheChosenFileIsSentToTheAddressWhichIsRemembered) {
    // The 0x01 and 0xFF bytes and the CR LF make the comparison below check that the attachment
    // arrives byte for byte.
    const std::string bytes = "GAME;Ann;\x01\xFF;\r\n";
    open();
    pickAttachment(desktopFile(bytes));
    send("ann@example.org");

    // Exactly one dialog is asked, an open dialog rather than a save dialog, to pick the
    // attachment.
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_FALSE(dialogs.asked[0].save);
    EXPECT_EQ(dialogs.asked[0].fileName, "SharedKelvroStats.txt");
    EXPECT_EQ(dialogs.asked[0].filter.toStdString(), "Text Documents (*.txt)");
    ASSERT_EQ(shown(), (std::vector<std::string>{"Your e-mail has been sent!"}));
    EXPECT_EQ(Messages().last().title, "E-mail Message");
    EXPECT_EQ(Messages().last().icon, MsgIcon::Information);

    const std::vector<ReceivedMail> received = sink.Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].To, "ann@example.org");
    EXPECT_EQ(received[0].Subject, "MirraboKelvaro Statistics");
    EXPECT_EQ(received[0].Body, Body);
    EXPECT_EQ(received[0].AttachmentName, "SharedKelvroStats.txt");
    EXPECT_EQ(received[0].AttachmentBytes.toStdString(), bytes);

    // The panel closes; the lamp keeps its colour until the panel opens again.
    EXPECT_FALSE(panelOpen());
    for (const char* hidden : {"lblSend", "lblInstruct"})
        EXPECT_FALSE(label(hidden)->isVisible()) << hidden;
    EXPECT_FALSE(lamp()->isVisible());
    // The lamp is hidden but keeps yellow, the colour it had after the send.
    EXPECT_EQ(lamp()->FillColor(), LampYellow);
    EXPECT_EQ(face(), ":)");
    EXPECT_EQ(screen->MousePointer(), PointerNormal);
    EXPECT_TRUE(screen->isEnabled());

    const MemoryRecord& memory = store().Memory;
    // The sent address becomes the last address and also fills the first recent slot.
    EXPECT_EQ(memory[MemoryField::LastExchangeEmail], "ann@example.org");
    EXPECT_EQ(memory[MemoryField::RecentEmail1], "ann@example.org");

    // Opened again, the panel starts from red and judges the address still in the box at once.
    click("lblSendStats");
    EXPECT_TRUE(panelOpen());
    // Green at once, because the address left in the box is judged again when the panel opens.
    EXPECT_EQ(lamp()->FillColor(), LampGreen);
    EXPECT_EQ(face(), ":)");
}

TEST_F(UpDownSendPanelMailTest, AKnownAddressIsNotRememberedTwiceAndAShortenedOneIsStillSentTo) {
    MemoryRecord& memory = store().Memory;
    memory[MemoryField::RecentEmail1] = "bea@example.org";
    open();
    click("lblSendStats");
    choose(email(), 0);
    pickAttachment(desktopFile("x"));
    click("lblSend");
    EXPECT_EQ(memory[MemoryField::LastExchangeEmail], "bea@example.org");
    // bea is already in the first slot, so the send leaves the second slot empty.
    EXPECT_EQ(memory[MemoryField::RecentEmail2], "");

    // Once green the lamp stays green however short the address becomes.
    click("lblSendStats");
    email()->lineEdit()->clear();
    typeAddress("b@x.y");
    pickAttachment(desktopFile("y"));
    click("lblSend");
    EXPECT_EQ(memory[MemoryField::LastExchangeEmail], "b@x.y");
    // A new address takes the next free slot, RecentEmail2.
    EXPECT_EQ(memory[MemoryField::RecentEmail2], "b@x.y");
    const std::vector<ReceivedMail> received = sink.Received();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].To, "bea@example.org");
    EXPECT_EQ(received[1].To, "b@x.y");
}

TEST_F(UpDownSendPanelMailTest, AFailedSendShowsTheSadFaceOnRedWithoutABoxAndKeepsThePanelOpen) {
    // The sink is destroyed at the end of the block, so closedPort names a port whose listener is
    // gone.
    int closedPort = 0;
    {
        MailSink gone;
        ASSERT_TRUE(gone.Started());
        closedPort = gone.Port();
    }
    test::MuteListener mute;
    ASSERT_GT(mute.Port(), 0);
    const std::string attachment = desktopFile("GAME");
    const std::string missing = homeFile("Desktop/gone.txt");
    const struct {
        const char* what;
        MailTransport transport;
        std::string chosen; // empty: the file choice is cancelled
    } cases[] = {
        {"no mail transport", {"/nonexistent/sendmail", {"-t", "-i"}, 20000}, attachment},
        {"a closed port", test::MsmtpTransport(closedPort), attachment},
        {"a listener that never greets", test::MsmtpTransport(mute.Port(), 1000), attachment},
        {"a cancelled file choice", test::MsmtpTransport(sink.Port()), ""},
        {"an attachment that cannot be read", test::MsmtpTransport(sink.Port()), missing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // SetMailTransport returns the transport it replaces; it is restored at the end of each
        // pass so the next case and the final check start from it.
        const MailTransport previous = SetMailTransport(c.transport);
        Messages().clear();
        open();
        if (!c.chosen.empty())
            pickAttachment(c.chosen);
        send("ann@example.org");
        // The file dialog is asked in every case, even the cancelled one. It is cleared so the red
        // click below can be shown to ask nothing.
        EXPECT_EQ(dialogs.asked.size(), 1u);
        dialogs.asked.clear();
        EXPECT_EQ(face(), ":(");
        EXPECT_EQ(lamp()->FillColor(), LampRed);
        EXPECT_TRUE(Messages().shown.empty());
        EXPECT_TRUE(panelOpen());
        EXPECT_TRUE(lamp()->isVisible());
        EXPECT_EQ(screen->MousePointer(), PointerNormal);
        // A failed send leaves both kept addresses empty.
        EXPECT_EQ(store().Memory[MemoryField::LastExchangeEmail], "");
        EXPECT_EQ(store().Memory[MemoryField::RecentEmail1], "");

        // Red again: the face takes no click until the address changes.
        click("lblSend");
        EXPECT_TRUE(dialogs.asked.empty());
        // A change to the address has it judged again, and the lamp turns green.
        typeAddress("x");
        EXPECT_EQ(lamp()->FillColor(), LampGreen);
        SetMailTransport(previous);
        close();
    }
    // None of the five cases reached the sink, not even the two that point at its port.
    EXPECT_TRUE(sink.Received().empty());
}

TEST_F(UpDownSendPanelMailTest, ASentMailIsAnnouncedEvenWhenTheSlotNumberIsDamaged) {
    MemoryRecord& memory = store().Memory;
    // Fills all seven recent slots, which needs RecentEmail1 through RecentEmail7 to be
    // consecutive field numbers.
    for (std::size_t slot = MemoryField::RecentEmail1; slot <= MemoryField::RecentEmail7; ++slot)
        memory[slot] = "old" + std::to_string(slot) + "@example.org";
    // A slot number that is not a number.
    memory[MemoryField::RecentEmailSlot] = "slot";
    open();
    pickAttachment(desktopFile("x"));
    send("new@example.org");

    ASSERT_EQ(shown(), (std::vector<std::string>{"Your e-mail has been sent!"}));
    EXPECT_NE(face(), ":(");
    EXPECT_FALSE(panelOpen());
    EXPECT_EQ(memory[MemoryField::LastExchangeEmail], "new@example.org");
    EXPECT_EQ(memory[MemoryField::RecentEmail1], "new@example.org");
    // The damaged slot number does not stop the send; the new address goes to the first slot, and
    // the slot number becomes "1".
    EXPECT_EQ(memory[MemoryField::RecentEmailSlot], "1");
    EXPECT_EQ(sink.Received().size(), 1u);
}

} // namespace
} // namespace mk
