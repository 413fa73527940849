#include <QDir>
#include <memory>
#include <optional>

#include "common/MailSink.h"
#include "core/records/DataFiles.h"
#include "core/shadow/ShadowSendFixture.h"
#include "gui/game/ShadowBoardFixture.h"

namespace mk::test {
namespace {

// The mails at the end of a shadow duel's games, as the board sends them and tells how it went.
class ShadowMail : public ShadowBoardTest {
  protected:
    void SetUp() override {
        ShadowBoardTest::SetUp();
        post.emplace();
        ASSERT_TRUE(sink().Started()) << "msmtp and python3-aiosmtpd are needed (scripts/setup)";
        SetDataPaths(world->store, dataFolder());
        world->store.Shadow.CreatorEmail = "cid@example.com";
        world->OpponentEmail = "cid@example.com";
    }
    void TearDown() override {
        post.reset();
        ShadowBoardTest::TearDown();
    }

    // A whole "Shadow-Play" game against Cid's recorded game, up to its end.
    void playShadowGame() {
        openDuel(OneRollGame());
        world->store.Shadow.CreatorEmail = "cid@example.com";
        playDuel();
    }

    // A whole "Shadow-Create" game of Ann's, up to its end.
    void createShadowGame() {
        open("Shadow-Create", {"Ann"});
        for (int round = 1; round <= 12; ++round)
            turn("11111", round <= 6 ? "msfNumbers" : "msfBlackjack", (round - 1) % 6 + 1);
    }

    void expectDuelRecorded(int count) {
        ASSERT_EQ(world->store.GameCount, count);
        EXPECT_EQ(world->store.GameRecords[count - 1][GameField::Player], "Ann");
        EXPECT_EQ(world->store.GameRecords[count][GameField::Player], "Cid");
        EXPECT_EQ(world->store.GameRecords[count][GameField::TotalPts], "529");
        for (const int number : {count - 1, count}) {
            EXPECT_EQ(world->store.GameRecords[number][GameField::Type], "Competition");
            EXPECT_EQ(world->store.GameRecords[number][GameField::Completed], "yes");
        }
    }

    MailSink& sink() { return post->sink; }
    OwnTemporaryFolder& temporary() { return post->temporary; }
    std::optional<ShadowPost> post;
};

TEST_F(ShadowMail, AShadowPlayGameSendsItsResultsToTheCreator) {
    playShadowGame();
    expectDuelRecorded(2);
    const auto mails = sink().Received();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].To, "cid@example.com");
    EXPECT_EQ(mails[0].AttachmentName, "ShadowResults.txt");
    EXPECT_TRUE(temporary().Left().isEmpty());
    EXPECT_TRUE(board->isEnabled()); // back after the send, waiting for the end of the game's wait
    EXPECT_EQ(world->store.Shadow.ShadowRollCount, 0);
    EXPECT_EQ(world->store.Shadow.CreatorEmail, "");
    EXPECT_EQ(endGame(2).detail, "Game complete! Records of this game has been sent to your opponent!");
}

TEST_F(ShadowMail, ResultsGoBackEvenWhenTheGameRecordsAreNearlyFull) {
    world->store.GameCount = 9993;
    playShadowGame();
    expectDuelRecorded(9995);
    ASSERT_EQ(sink().Received().size(), 1u);
    EXPECT_EQ(endGame(2).detail, "Game complete! Records of this game has been sent to your opponent!");
}

// Whatever stops the mail, the game stays recorded and the player is told where its results wait for
// him to send them; nothing stays among the temporary files.
TEST_F(ShadowMail, AResultsMailThatFailsSaysSoAndKeepsTheRecordsAndTheFile) {
    for (const FailingTransport& failing : FailingTransports) {
        SCOPED_TRACE(failing.what);
        world->store.GameCount = 0;
        const MailTransport previous = SetMailTransport(failing.transport);
        playShadowGame();
        SetMailTransport(previous);
        expectDuelRecorded(2);
        EXPECT_TRUE(temporary().Left().isEmpty()) << temporary().Left().join(" ").toStdString();
        EXPECT_TRUE(board->isEnabled());
        EXPECT_FALSE(readDataFile("ShadowResults.txt").empty()); // read back whole by the duel's test
        const EndDialog dialog = endGame(2);
        EXPECT_EQ(dialog.detail, MailFailedDetail(dataFolder() + "ShadowResults.txt"));
    }
    EXPECT_TRUE(sink().Received().empty());
}

TEST_F(ShadowMail, AShadowCreateGameSendsTheFileItLeavesInTheDataFolder) {
    createShadowGame();
    const auto mails = sink().Received();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].To, "cid@example.com");
    EXPECT_EQ(mails[0].AttachmentName, "ShadowOpponent.txt");
    EXPECT_EQ(mails[0].AttachmentBytes.toStdString(), readDataFile("ShadowOpponent.txt"));
    EXPECT_EQ(world->store.GameCount, 0);
    EXPECT_EQ(endGame(2).detail, "Game complete! Game has been sent to your opponent!");
}

TEST_F(ShadowMail, AShadowGameMailThatFailsSaysSoAndKeepsTheFile) {
    for (const FailingTransport& failing : FailingTransports) {
        SCOPED_TRACE(failing.what);
        const MailTransport previous = SetMailTransport(failing.transport);
        createShadowGame();
        SetMailTransport(previous);
        EXPECT_FALSE(readDataFile("ShadowOpponent.txt").empty());
        EXPECT_TRUE(board->isEnabled());
        EXPECT_EQ(endGame(2).detail, MailFailedDetail(dataFolder() + "ShadowOpponent.txt"));
    }
    EXPECT_TRUE(sink().Received().empty());
}

} // namespace
} // namespace mk::test
