/*
 * Exercises SendMail end to end against a local mail sink, whose startup needs msmtp and
 * python3-aiosmtpd. One test sends a set of messages and compares what the sink received field by
 * field, including the Date header. Another swaps in a transport that only stores the raw message,
 * so its format can be checked line by line. A third swaps in broken transports and mangles
 * messages, then expects every send to fail and nothing to arrive. SetMailTransport returns the
 * transport it replaces, and each swap here puts that one back so later sends use the transport
 * the fixture started with.
 */
#include "core/platform/Mailer.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

#include "common/MailSink.h"
#include "core/platform/Files.h"

namespace mk {
namespace {

using test::ClosedPort;
using test::MailSink;
using test::MsmtpTransport;
using test::MuteListener;
using test::ReceivedMail;

// Shared sample text used by statistics() and by the first send case. It is one line of about 190
// characters with no break, so it must come back whole after whatever folding the mailer applies.
const std::string Body =
    "I would like to add my stats to yours. If you would like to add my stats to see how they "
    "compare to yours please download stats and load to application (Upload-Download w/Others).";

// Both ends are inclusive, and each int is narrowed to one char. For example, Bytes(0, 255) yields
// 256 bytes running from 0x00 to 0xFF. The third send case sends two such runs, 512 bytes that
// include every NUL and every high byte.
std::string Bytes(int from, int to) {
    std::string bytes;
    for (int b = from; b <= to; ++b)
        bytes.push_back(static_cast<char>(b));
    return bytes;
}

// Each test gets a fresh temporary folder for attachment files and its own sink that collects the
// mail the mailer delivers.
class MailerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // An ASSERT in SetUp ends the test before its body runs, so a missing tool shows up as one
        // clear failure rather than as every send failing.
        ASSERT_TRUE(sink.Started()) << "msmtp and python3-aiosmtpd are needed (scripts/setup)";
    }

    // Writes the bytes to a file of that name in the temporary folder and returns the file's path.
    // The QFile closes, and so flushes, when it goes out of scope at the return. A failed open is
    // only an EXPECT, so the test carries on and the send meets a missing or empty file.
    std::string attach(const std::string& name, const std::string& bytes) const {
        // The name goes through UTF-8 both ways, so a name like the third case's, with bytes
        // beyond ASCII, reaches the file system unchanged.
        const std::string path = folder.filePath(QString::fromUtf8(name.c_str())).toUtf8().toStdString();
        QFile file(QString::fromUtf8(path.c_str()));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        return path;
    }

    // A well-formed message whose fields are recipient, subject, body and attachment path, in that
    // order. The failure cases change one field of this message at a time.
    MailMessage statistics() const {
        return {"player@example.com", "MirraboKelvaro Statistics", Body,
                attach("SharedKelvroStats.txt", "GAME;Anna;1\r\n")};
    }

    QTemporaryDir folder;
    MailSink sink;
};

TEST_F(MailerTest, AMessageArrivesWithItsRecipientSubjectBodyAndAttachment) {
    struct Case {
        const char* what;
        std::string recipient, subject, body, fileName, attachment;
    } cases[] = {
        {"the exchange's mail", "player@example.com", "MirraboKelvaro Statistics", Body,
         "SharedKelvroStats.txt", "STATISTICS;Anna;12\r\nBen;7\r\n"},
        {"code-page characters, line breaks, long and encoded-looking lines", "x@example.org",
         "Caf\xE9 \x80 na\xEFve \x93quoted\x94",
         "Caf\xE9 for \x80 5\r\n\r\nA=B and =41 stay\r\n.\r\n" + std::string(200, 'w') +
             "\r\ntrailing blanks   \r\ntab\t\r\nlast line without a break",
         "Stats.txt", "x"},
        {"a file name beyond ASCII and binary bytes", "y@example.net", "Subject", "short",
         "R\xC3\xA9sum\xC3\xA9 \xC3\x9F Stats \"1\".txt", Bytes(0, 255) + Bytes(0, 255)},
        {"a long subject and a long file name", "z@example.com",
         std::string(50, 's') + " " + std::string(50, 't'), "b", std::string(90, 'n') + ".txt",
         std::string(1000, '\0')},
        {"an empty body and an empty attachment", "e@example.com", "", "", "empty.txt", ""},
    };
    // Every message is sent before any is checked. The check below matches received[i] to
    // cases[i], so it relies on the sink returning mails in the order they were sent.
    for (const auto& c : cases)
        EXPECT_TRUE(SendMail({c.recipient, c.subject, c.body, attach(c.fileName, c.attachment)})) << c.what;

    const std::vector<ReceivedMail> received = sink.Received();
    // ASSERT rather than EXPECT, because the loop below indexes cases by the received count and
    // must not run past either array.
    ASSERT_EQ(received.size(), std::size(cases));
    for (std::size_t i = 0; i < received.size(); ++i) {
        const Case& c = cases[i];
        const ReceivedMail& mail = received[i];
        EXPECT_EQ(mail.To, c.recipient) << c.what;
        EXPECT_EQ(mail.Subject, c.subject) << c.what;
        EXPECT_EQ(mail.Body, c.body) << c.what;
        EXPECT_EQ(mail.AttachmentName, c.fileName) << c.what;
        EXPECT_EQ(mail.AttachmentBytes.toStdString(), c.attachment) << c.what;
        // The Date header must parse as RFC 2822. It must also lie within 600 seconds of now in
        // either direction, which allows for a slow run without accepting a fixed or zero date.
        const QDateTime date = QDateTime::fromString(QString::fromStdString(mail.Date), Qt::RFC2822Date);
        EXPECT_TRUE(date.isValid()) << mail.Date;
        EXPECT_LE(std::abs(date.secsTo(QDateTime::currentDateTime())), 600) << mail.Date;
    }
}

// The transport swapped for a command that keeps what it is given.
class CapturedMessage {
  public:
    // The shell takes the argument after the command string as $0, so cat writes the message it
    // reads from stdin into path(). The 20000 is the transport's timeout in milliseconds. folder_
    // is declared before previous_, so it already exists when this initializer calls path().
    CapturedMessage() : previous_(SetMailTransport({"/bin/sh", {"-c", "cat > \"$0\"", path()}, 20000})) {}
    // Restores the real transport when the capture goes out of scope, including when an ASSERT
    // leaves the loop body early.
    ~CapturedMessage() { SetMailTransport(previous_); }
    std::string path() const { return folder_.filePath("message").toStdString(); }
    std::string text() const {
        std::string text;
        ReadTextFile(path(), text);
        return text;
    }

  private:
    QTemporaryDir folder_;
    MailTransport previous_;
};

TEST_F(MailerTest, TheMessageNamesNoSenderAndKeepsToShortSevenBitLines) {
    // The first name, 100 letters plus two UTF-8 bytes, is too long for one header line once
    // encoded. The second name is short. Both must still give lines of 78 characters or fewer.
    for (const std::string& fileName :
         {std::string(100, 'a') + "\xC3\xA9.txt", std::string("\xC3\xA9.txt")}) {
        CapturedMessage captured;
        MailMessage message = statistics();
        // This body holds 300 high bytes, which must be encoded into seven bits, and then 300
        // spaces, which must not leave any line ending in a blank. The 200-byte subject below
        // forces the subject header to fold.
        message.Body = std::string(300, '\xE9') + "\r\n" + std::string(300, ' ');
        message.Subject = std::string(200, '\xE9');
        message.AttachmentPath = attach(fileName, std::string(500, '\xFF'));
        ASSERT_TRUE(SendMail(message));

        // Seven-bit text throughout, so that no relay has to convert it; lines end in a bare line
        // feed, as the sendmail interface takes them; none ends in a blank that a relay could strip.
        const std::string text = captured.text();
        EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char c) {
            return static_cast<unsigned char>(c) < 0x80;
        })) << text;
        // The text is split on bare line feeds only, so any carriage return left in a line shows
        // up in the check below.
        const QStringList lines = QString::fromStdString(text).split('\n');
        for (const QString& line : lines) {
            EXPECT_LE(line.size(), 78) << line.toStdString();
            EXPECT_FALSE(line.endsWith(' ') || line.endsWith('\t') || line.contains('\r'))
                << line.toStdString();
        }
        // The header block ends at the first empty line. A line that starts with white space
        // continues a folded header, so only the other lines contribute a header name.
        QStringList headers;
        for (const QString& line : lines) {
            if (line.isEmpty())
                break;
            if (!line.front().isSpace())
                headers << line.section(':', 0, 0);
        }
        // Exactly these five headers, in this order. No From or Sender line is accepted.
        EXPECT_EQ(headers.join(' ').toStdString(), "To Subject Date MIME-Version Content-Type");
    }
}

// Each failure must be reported by SendMail's result. The final sink check shows that none of them
// delivered anything.
TEST_F(MailerTest, ASendThatCannotBeMadeOrHandedOverFailsAndNothingArrives) {
    MuteListener mute;
    // A port of 0 would mean the mute listener never bound, and the last transport case would then
    // test nothing.
    ASSERT_GT(mute.Port(), 0);
    const struct {
        const char* what;
        MailTransport transport;
    } transports[] = {
        {"a missing transport", {"/nonexistent/sendmail", {"-t", "-i"}, 20000}},
        {"a transport that fails", {"/bin/false", {}, 20000}},
        {"a closed port", MsmtpTransport(ClosedPort())},
        {"a listener that never greets", MsmtpTransport(mute.Port(), 1000)},
    };
    for (const auto& c : transports) {
        // Swapped in for one send only and put back right after, so the message cases below go
        // through the fixture's working transport.
        const MailTransport previous = SetMailTransport(c.transport);
        EXPECT_FALSE(SendMail(statistics())) << c.what;
        SetMailTransport(previous);
    }

    // Each change makes statistics() unsendable: a line break in a header that could add a Bcc
    // line, another control or unassigned byte, or an attachment that is empty, missing, a folder,
    // or too large.
    const struct {
        const char* what;
        std::function<void(MailMessage&)> change;
    } messages[] = {
        {"a line break in the recipient",
         [](MailMessage& m) { m.Recipient = "a@example.com\r\nBcc: b@example.com"; }},
        {"a line feed in the recipient",
         [](MailMessage& m) { m.Recipient = "a@example.com\nBcc: b@example.com"; }},
        {"a carriage return in the subject", [](MailMessage& m) { m.Subject = "Stats\rBcc: b@example.com"; }},
        {"a tab in the subject", [](MailMessage& m) { m.Subject = "Stats\tnow"; }},
        {"a delete character in the recipient", [](MailMessage& m) { m.Recipient = "a@example.com\x7F"; }},
        {"an unassigned code-page byte in the subject", [](MailMessage& m) { m.Subject = "Stats\x81"; }},
        {"a cancelled file choice", [](MailMessage& m) { m.AttachmentPath.clear(); }},
        {"a missing attachment",
         [this](MailMessage& m) { m.AttachmentPath = folder.filePath("gone.txt").toStdString(); }},
        {"a folder as attachment",
         [this](MailMessage& m) { m.AttachmentPath = folder.path().toStdString(); }},
        {"an attachment past the limit",
         [this](MailMessage& m) {
             // Sparse: no disk space taken, yet reading it whole would take 64 GiB of memory.
             QFile huge(folder.filePath("film.txt"));
             // An ASSERT inside the lambda returns only from the lambda. If it fails, the message
             // keeps its valid attachment and the EXPECT_FALSE below fails instead.
             ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
             // 64 << 30 is 68719476736 bytes, that is, 64 GiB.
             ASSERT_TRUE(huge.resize(qint64{64} << 30));
             m.AttachmentPath = huge.fileName().toStdString();
         }},
        {"an attachment one byte past the limit",
         [this](MailMessage& m) {
             QFile over(folder.filePath("over.txt"));
             ASSERT_TRUE(over.open(QIODevice::WriteOnly));
             // One byte over the limit is the smallest size that must be refused.
             ASSERT_TRUE(over.resize(static_cast<qint64>(MailAttachmentByteLimit) + 1));
             m.AttachmentPath = over.fileName().toStdString();
         }},
    };
    for (const auto& c : messages) {
        MailMessage message = statistics();
        c.change(message);
        EXPECT_FALSE(SendMail(message)) << c.what;
    }

    // None of the transport or message failures may have delivered anything.
    EXPECT_TRUE(sink.Received().empty());
    // The sink still takes a good message afterwards.
    EXPECT_TRUE(SendMail(statistics()));
    EXPECT_EQ(sink.Received().size(), 1u);
}

TEST(MailTransportTest, TheMailerStartsWithTheSendmailInterfaceAndHalfAMinute) {
    // Swapping in an empty transport is the only way to read the current one, and the next line
    // puts it back at once. This holds only while no earlier test has left a different transport
    // installed.
    const MailTransport current = SetMailTransport({});
    SetMailTransport(current);
    EXPECT_EQ(current.Program, "/usr/sbin/sendmail");
    EXPECT_EQ(current.Arguments, (std::vector<std::string>{"-t", "-i"}));
    EXPECT_EQ(current.TimeoutMs, 30000);
}

} // namespace
} // namespace mk
