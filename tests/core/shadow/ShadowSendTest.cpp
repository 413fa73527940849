/*
 * Tests that a shadow duel's two mails reach a real transport: the recorded game goes to the
 * opponent and the results go to the creator. SetUp starts a mail sink through ShadowPost, seeds a
 * world with Ann's recorded game and two game records, and each test then reads back the sink's
 * mails, the data folder and the temporary folder. A send that fails, whether the transport fails
 * or the file cannot be written, is checked for what it leaves on disk. The shell-script transport
 * shows the results file's permissions while it is being sent.
 */
#include "core/shadow/ShadowSend.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "common/FileSizeLimit.h"
#include "common/TestWorld.h"
#include "core/platform/Files.h"
#include "core/shadow/ShadowResults.h"
#include "core/shadow/ShadowSendFixture.h"
#include "core/shadow/ShadowTestFiles.h"

namespace mk::test {
namespace {

// The exact body the opponent's mail must carry, compared whole rather than searched.
const std::string ShadowGameBody =
    "I would like to challenge you to a duel. My game has been saved as a file. Save the file I have "
    "attached in the e-mail to your hard drive. Goto Play a Game, Click Shadow Opponent-Play, Assign the "
    "file name to the downloaded file, Then Play. Once you finish the game a winner will be declared. An "
    "e-mail will be automatically generated from you to me so I can see who won or lost.";

// Both mails of a duel, handed to a real transport.
class ShadowSend : public WorldTest {
  protected:
    // The order matters here: post must exist before sink() dereferences it, and the records must
    // exist before the tests send.
    void SetUp() override {
        WorldTest::SetUp();
        post.emplace();
        // An ASSERT in SetUp ends the test at once, so no test body runs without a working sink.
        ASSERT_TRUE(sink().Started()) << "msmtp and python3-aiosmtpd are needed (scripts/setup)";
        initEveryRecord();
        world->OpponentEmail = "cid@example.com";
        world->store.Shadow = AnnsShadowGame();
        for (const char* name : {"Cid", "Ann"}) {
            // Game records are numbered from 1: the pre-increment makes Cid record 1 and Ann
            // record 2, with GameCount ending at 2.
            GameRecord& record = world->store.GameRecords[++world->store.GameCount];
            record[GameField::Player] = name;
            record[GameField::TotalPts] = "200";
        }
    }
    // Resets post before the base TearDown, undoing SetUp in reverse order.
    void TearDown() override {
        post.reset();
        WorldTest::TearDown();
    }

    // Returns the text "(none)" when the file cannot be opened, so a test can tell a missing file
    // from an empty one.
    std::string fileBytes(const std::string& path) const {
        QFile file(QString::fromStdString(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("(none)");
    }

    MailSink& sink() { return post->sink; }
    OwnTemporaryFolder& temporary() { return post->temporary; }
    std::optional<ShadowPost> post;
};

// The fixed clock time becomes the game's end time. The attachment must match, byte for byte, the
// shadow file written to disk: Ann's encoded fields followed by a CRLF.
TEST_F(ShadowSend, TheShadowGameGoesToTheOpponentAsTheFileOnDisk) {
    clock.time = "13:31:09";
    ASSERT_TRUE(SendShadowGame(*world).sent);
    EXPECT_EQ(world->store.Shadow.GameTimeEnd, "13:31:09");
    const std::string onDisk = fileBytes(world->store.ShadowFilePath);
    ShadowRecord recorded = AnnsShadowGame();
    recorded.GameTimeEnd = "13:31:09";
    EXPECT_EQ(onDisk, EncodedFields(ShadowFields(recorded)) + "\r\n");
    const auto mails = sink().Received();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].To, "cid@example.com");
    EXPECT_EQ(mails[0].Subject, "MirraboKelvaro Shadow Opponent");
    EXPECT_EQ(mails[0].Body, ShadowGameBody);
    EXPECT_EQ(mails[0].AttachmentName, "ShadowOpponent.txt");
    EXPECT_EQ(mails[0].AttachmentBytes.toStdString(), onDisk);
    EXPECT_TRUE(temporary().Left().isEmpty());
}

// A results file already in the data folder must survive a successful send unchanged. A send that
// succeeds reports an empty keptAt.
TEST_F(ShadowSend, TheResultsGoToTheCreatorAndLeaveNoFileBehind) {
    writeDataFile("ShadowResults.txt", "an earlier duel's results, not sent yet");
    const ShadowMailResult mail = SendShadowResults(*world);
    ASSERT_TRUE(mail.sent);
    EXPECT_EQ(mail.keptAt, "");
    EXPECT_EQ(readDataFile("ShadowResults.txt"), "an earlier duel's results, not sent yet");
    const auto mails = sink().Received();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].To, "ann@example.org");
    EXPECT_EQ(mails[0].Subject, "MirraboKelvaro Shadow Complete");
    EXPECT_NE(mails[0].Body.find("Shadow Opponent-Complete"), std::string::npos);
    EXPECT_EQ(mails[0].AttachmentName, "ShadowResults.txt");
    // The attachment is the results text of the current records plus a CRLF, not the older file on
    // disk.
    EXPECT_EQ(mails[0].AttachmentBytes.toStdString(), ShadowResultsText(world->store) + "\r\n");
    EXPECT_TRUE(temporary().Left().isEmpty()) << temporary().Left().join(" ").toStdString();
}

// While the transport has it, the results file is the user's alone, in a folder of its own.
TEST_F(ShadowSend, TheResultsFileIsPrivateWhileItIsSent) {
    // The listing is written under the home folder, so it stays outside the transport's TMPDIR
    // glob. The check below expects that glob to match exactly two paths.
    const QTemporaryDir elsewhere(QDir::homePath() + "/seen-XXXXXX");
    const QString seen = elsewhere.filePath("listing");
    // This transport lists every folder, and every file one level inside a folder, under TMPDIR
    // with its octal mode. It then drains its input. SetMailTransport returns the transport it
    // replaces, which is restored right after the send.
    const MailTransport previous =
        SetMailTransport({"/bin/sh",
                          {"-c", "stat -c '%a %n' \"$TMPDIR\"/*/ \"$TMPDIR\"/*/* > '" + seen.toStdString() +
                                     "'; cat >/dev/null"},
                          20000});
    const bool sent = SendShadowResults(*world).sent;
    SetMailTransport(previous);
    EXPECT_TRUE(sent);
    const QString listing = QString::fromStdString(fileBytes(seen.toStdString()));
    const QStringList lines = listing.trimmed().split('\n');
    // One line for the send's own folder, mode 700, and one for the results file inside it, mode
    // 600.
    ASSERT_EQ(lines.size(), 2) << listing.toStdString();
    EXPECT_TRUE(lines[0].startsWith("700 ")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith("600 ")) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].endsWith("/ShadowResults.txt")) << lines[1].toStdString();
    EXPECT_TRUE(temporary().Left().isEmpty());
}

// A mail not sent leaves its file in the data folder, the player's alone, for him to send; the results
// replace those of an earlier duel whose mail failed too.
TEST_F(ShadowSend, AFailedTransportFailsEitherSendAndKeepsItsFileInTheDataFolder) {
    // Each failing transport is tried in turn. The older results file is rewritten every time, so
    // each pass checks afresh that the new results replace it.
    for (const FailingTransport& failing : FailingTransports) {
        SCOPED_TRACE(failing.what);
        writeDataFile("ShadowResults.txt", "an earlier duel's results");
        const MailTransport previous = SetMailTransport(failing.transport);
        const ShadowMailResult game = SendShadowGame(*world);
        const ShadowMailResult results = SendShadowResults(*world);
        SetMailTransport(previous);
        EXPECT_FALSE(game.sent);
        EXPECT_EQ(game.keptAt, dataFolder() + "ShadowOpponent.txt");
        EXPECT_NE(fileBytes(world->store.ShadowFilePath), "(none)");
        EXPECT_FALSE(results.sent);
        EXPECT_EQ(results.keptAt, dataFolder() + "ShadowResults.txt");
        EXPECT_EQ(readDataFile("ShadowResults.txt"), ShadowResultsText(world->store) + "\r\n");
        // Under Qt's permission flags, mask 0x0077 covers every group and other bit, so the kept
        // file must grant them none.
        EXPECT_EQ(QFileInfo(QString::fromStdString(results.keptAt)).permissions() & 0x0077, 0);
        EXPECT_TRUE(temporary().Left().isEmpty()) << temporary().Left().join(" ").toStdString();
    }
    // No transport in the list may have delivered anything.
    EXPECT_TRUE(sink().Received().empty());
}

// A file that could not be written is a failed send, even where an older file of that name waits.
TEST_F(ShadowSend, AFileThatCannotBeWrittenIsNotSentNorAnOlderOne) {
    writeDataFile("ShadowOpponent.txt", "an older duel");
    writeDataFile("ShadowResults.txt", "an older duel's results");
    {
        // The braces end the size limit before the older files are read back at the end of the
        // test.
        const FileSizeLimit full(8); // a disk with no room for either file
        for (const ShadowMailResult& mail : {SendShadowGame(*world), SendShadowResults(*world)}) {
            EXPECT_FALSE(mail.sent);
            EXPECT_EQ(mail.keptAt, ""); // the older file is not this game's
        }
    }
    EXPECT_EQ(readDataFile("ShadowOpponent.txt"), "an older duel");
    EXPECT_EQ(readDataFile("ShadowResults.txt"), "an older duel's results");
    EXPECT_TRUE(sink().Received().empty());
    EXPECT_TRUE(temporary().Left().isEmpty());
}

TEST_F(ShadowSend, ResultsThatCannotBeShiftedAreNotSent) {
    // Record 2 is Ann's, made in SetUp. A control byte in its total makes the results text one
    // that cannot be shifted.
    world->store.GameRecords[2][GameField::TotalPts] = std::string("2\x01");
    const ShadowMailResult mail = SendShadowResults(*world);
    EXPECT_FALSE(mail.sent);
    EXPECT_EQ(mail.keptAt, "");
    // Nothing may be written at the results path, not even part of a file.
    EXPECT_FALSE(FileExists(world->store.ShadowResultsFilePath));
    EXPECT_TRUE(sink().Received().empty());
    EXPECT_TRUE(temporary().Left().isEmpty());
}

} // namespace
} // namespace mk::test
