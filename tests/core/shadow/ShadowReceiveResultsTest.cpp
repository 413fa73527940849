/*
 * Runs LoadShadowResults on Ann's installation, host 1234567, logged in for Shadow-Play-Complete,
 * with results files holding Bob's record and then Ann's. An accepted load must copy the two
 * records into CurrentGame rows 1 and 2, add or update the opponent's roster entry and write the
 * memory record. A refused or spoiled file must leave the WorldState snapshot unchanged. Once
 * keepOwnShadowFile writes Ann's own shadow-opponent file at ShadowFilePath, the load also holds
 * her row against that game, so the same text can pass without the file and fail with it.
 */
#include <functional>
#include <gtest/gtest.h>

#include "core/platform/Files.h"
#include "core/shadow/ShadowLoadFixture.h"
#include "core/shadow/ShadowSpoiledFiles.h"

namespace mk {
namespace {

using test::ResultFields;
namespace RF = test::ResultField;

// Ann's installation (1234567) receives the results of the duel that Bob played against her game.
class ShadowReceiveResultsTest : public test::ShadowLoadTest {
  protected:
    ShadowReceiveResultsTest() : ShadowLoadTest(LoadShadowResults) {}
    void SetUp() override {
        ShadowLoadTest::SetUp();
        install("1234567", "Ann", "secret", "Shadow-Play-Complete");
    }
    // The defaults give the duel as played; a test replaces one seat's record to vary or spoil
    // just that seat.
    static std::string results(const ResultFields& bob = test::BobsResult(),
                               const ResultFields& ann = test::AnnsResult()) {
        return test::ResultsFileText({bob, ann});
    }
    // Ann's own shadow-opponent file of the duel, where her board saved it.
    void keepOwnShadowFile() {
        // The file is written where the store's ShadowFilePath points, the file the load compares
        // Ann's row against.
        ASSERT_TRUE(
            WriteTextFile(store().ShadowFilePath, test::ShadowFileText(test::AnnsShadowGame()), false));
    }
};

// Field 38 of row 1 and Cid in row 3 must survive the load, which fills rows 1 and 2 with fields 1
// to 25 and the round points.
TEST_F(ShadowReceiveResultsTest, TheDuelFillsRowsOneAndTwoAndAnUnknownOpponentIsAddedFromACleanSlot) {
    world->CurrentGame[1][38] = "kept average";
    world->CurrentGame[3][GameField::Player] = "Cid";
    // What an entry that once stood in the free roster slot left there.
    PlayerRecord& slot = store().PlayerList[2];
    slot[PlayerField::QualityPts] = "77";
    slot[PlayerField::Status] = "RETIRED";
    slot[PlayerField::Skill] = "Great";
    const ShadowLoad result = load(results());
    ASSERT_EQ(result.Verdict, ShadowVerdict::Accepted);
    EXPECT_EQ(result.Opponent, "Bob");

    const ResultFields bob = test::BobsResult(), ann = test::AnnsResult();
    // Row 1 takes Bob's record and row 2 takes Ann's, in the file's order.
    for (std::size_t field = 1; field <= 25; ++field) {
        EXPECT_EQ(world->CurrentGame[1][field], bob[field]) << field;
        EXPECT_EQ(world->CurrentGame[2][field], ann[field]) << field;
    }
    for (int round = 1; round <= 12; ++round) {
        EXPECT_EQ(world->CurrentGame[1][GameField::RoundPts(round)], bob[RF::RoundPts(round)]);
        EXPECT_EQ(world->CurrentGame[2][GameField::RoundPts(round)], ann[RF::RoundPts(round)]);
    }
    EXPECT_EQ(world->CurrentGame[1][38], "kept average") << "the averages are not the file's";
    EXPECT_EQ(world->GameType, "Shadow-Play-Complete");
    EXPECT_EQ(world->NumberOfPlayers, "2");
    EXPECT_EQ(world->GamePlayers[0].Name, "Ann");

    // Bob is new, so he fills the free slot 2 with the file's start date, 1/2/2025, unlike the
    // opponent load, which leaves a new creator's start date blank.
    ASSERT_EQ(store().PlayerCount, 2);
    const PlayerRecord& added = store().PlayerList[2];
    const std::vector<std::pair<std::size_t, std::string>> expected = {
        {PlayerField::Name, "Bob"},           {PlayerField::HomeHost, "7654321"},
        {PlayerField::HostName, "BobsBox"},   {PlayerField::Status, "ACTIVE"},
        {PlayerField::StartDate, "1/2/2025"}, {PlayerField::Experience, "Newbie"},
        {PlayerField::Skill, "Unknown"},      {PlayerField::Password, "bobpass"},
        {PlayerField::QualityPts, "0"},
    };
    for (const auto& [field, value] : expected)
        EXPECT_EQ(added[field], value) << "field " << field;

    const MemoryRecord& memory = store().Memory;
    EXPECT_EQ(memory[MemoryField::LastGameType], "Shadow-Play-Complete");
    EXPECT_EQ(memory[MemoryField::LastNumberOfPlayers], "2");
    // The seats read row 2, row 1, then row 3 after the load: Ann, Bob and the Cid left in row 3.
    EXPECT_EQ(memory[MemoryField::LastSeat1], "Ann");
    EXPECT_EQ(memory[MemoryField::LastSeat2], "Bob");
    EXPECT_EQ(memory[MemoryField::LastSeat3], "Cid");
}

// One pass runs with a start date and one with it blank, and only the blank one takes the file's
// date. In both passes the password and computer name follow the file and the skill stays.
TEST_F(ShadowReceiveResultsTest, AKnownOpponentKeepsHisStartDateUnlessItIsBlank) {
    for (const char* startDate : {"7/7/2007", ""}) {
        SCOPED_TRACE(startDate);
        PlayerRecord& bob = addPlayer("Bob", "old", "7654321");
        bob[PlayerField::StartDate] = startDate;
        bob[PlayerField::Skill] = "Great";
        ASSERT_EQ(load(results()).Verdict, ShadowVerdict::Accepted);
        // *startDate is false only for the empty string, which selects the file's date.
        EXPECT_EQ(bob[PlayerField::StartDate], *startDate ? startDate : "1/2/2025");
        EXPECT_EQ(bob[PlayerField::Password], "bobpass");
        EXPECT_EQ(bob[PlayerField::HostName], "BobsBox");
        EXPECT_EQ(bob[PlayerField::Skill], "Great");
        EXPECT_EQ(store().PlayerCount, 2);
        // Resetting keeps the first pass's Bob from meeting the second.
        TearDown();
        SetUp();
    }
}

// Bob logged in turns the opponent into Ann; both are on the roster already, so the count stays at
// 2.
TEST_F(ShadowReceiveResultsTest, ThePlayerLoggedInMayBeInEitherRecord) {
    world->GamePlayers[0] = {"Bob", "7654321"};
    addPlayer("Bob", "bobpass", "7654321");
    const ShadowLoad result = load(results());
    ASSERT_EQ(result.Verdict, ShadowVerdict::Accepted);
    EXPECT_EQ(result.Opponent, "Ann");
    EXPECT_EQ(store().PlayerCount, 2);
}

TEST_F(ShadowReceiveResultsTest, AShadowOpponentFileIsTheOtherScreensAndChangesNothing) {
    expectUntouched(test::ShadowFileText(test::AnnsShadowGame()), ShadowVerdict::WrongKind,
                    "This file is configured for a Shadow opponent. Please choose Shadow Opponent-Play!",
                    "MirraboKelvaro", MsgIcon::None);
}

TEST_F(ShadowReceiveResultsTest, AFileThatNoDuelCanHaveMadeIsNotCompatible) {
    for (const test::SpoiledFile& file : test::SpoiledResultsFiles()) {
        SCOPED_TRACE(file.what);
        expectNotCompatible(file.text);
    }
}

TEST_F(ShadowReceiveResultsTest, AStartDateMayBeBlank) {
    ResultFields noStartDate = test::BobsResult();
    noStartDate[RF::StartDate] = "";
    EXPECT_EQ(load(results(noStartDate)).Verdict, ShadowVerdict::Accepted);
}

TEST_F(ShadowReceiveResultsTest, WhileTheCreatorsOwnShadowFileIsHereHisRowMustScoreAsItsRolls) {
    // Ann's rounds in another order: a sound record, but not the game she played.
    ResultFields reordered = test::AnnsResult();
    reordered[RF::RoundPts(1)] = "20";
    EXPECT_EQ(load(results(test::BobsResult(), reordered)).Verdict, ShadowVerdict::Accepted)
        << "without her file nothing tells";
    TearDown();
    SetUp();
    keepOwnShadowFile();
    expectNotCompatible(results(test::BobsResult(), reordered));
    ResultFields otherChance = test::AnnsResult();
    // ChancePts, RTotalPts, TotalPts and round 12's points are set to other values together; with
    // her file present this too is NotCompatible.
    for (std::size_t field : {std::size_t{GameField::ChancePts}})
        otherChance[field] = "17";
    for (std::size_t field : {std::size_t{GameField::RTotalPts}})
        otherChance[field] = "389";
    otherChance[GameField::TotalPts] = "452";
    otherChance[RF::RoundPts(12)] = "452";
    expectNotCompatible(results(test::BobsResult(), otherChance));
    EXPECT_EQ(load(results()).Verdict, ShadowVerdict::Accepted) << "the duel she played";
}

TEST_F(ShadowReceiveResultsTest, TheLocalRecordsRefuseInTheirOrderAndChangeNothing) {
    // storeGame copies a record's first 25 fields and then sets TotalPts; 62 and 451 are refused
    // as duplicates, and 63 at the end is not.
    const auto storeGame = [&](const ResultFields& record, const char* total) {
        test::StoreDuelGame(store(), record)[GameField::TotalPts] = total;
    };
    std::vector<test::LocalRefusal> cases = {
        {"the player logged in is in neither record",
         [&](RecordStore&) {
             world->GamePlayers[0].Name = "Cid";
             // Bob's stored game would be a duplicate too, so the logged-in check must come first.
             storeGame(test::BobsResult(), "62");
         },
         "The player logged in does not match the player saved in this match!", "Player Error!"},
        {"Bob's game is stored",
         [&](RecordStore&) {
             storeGame(test::BobsResult(), "62");
             // A TRANSIENT Bob at another home would trip the roster check too; the duplicate
             // refusal must win.
             addPlayer("Bob", "x", "1", "TRANSIENT");
         },
         "Records indicate that a game saved in this file has already been played!", "Duplicate Game Error!"},
        {"Ann's game is stored", [&](RecordStore&) { storeGame(test::AnnsResult(), "451"); },
         "Records indicate that a game saved in this file has already been played!", "Duplicate Game Error!"},
    };
    // Then come the roster refusals, with the roster filled at this host, 1234567.
    const std::vector<test::LocalRefusal> roster = test::RosterRefusals("Bob", "7654321", "1234567");
    cases.insert(cases.end(), roster.begin(), roster.end());
    for (const test::LocalRefusal& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange(store());
        expectRefused(results(), c.message, c.title);
        TearDown();
        SetUp();
    }
    // The duplicate test needs the total too.
    storeGame(test::BobsResult(), "63");
    EXPECT_EQ(load(results()).Verdict, ShadowVerdict::Accepted);
}

} // namespace
} // namespace mk
