/*
 * Runs LoadShadowOpponent on Bob's installation, host 7654321, logged in for Shadow-Play, with
 * Ann's recorded game as file text. It checks what an accepted load writes: the creator's roster
 * entry, seat two, the memory record and the stored shadow game. Every refusal goes through
 * expectUntouched, which compares a WorldState snapshot taken before the load with one taken
 * after, so a refused file must leave the whole world as it was. Tests with several cases reset
 * with TearDown and SetUp between them.
 */
#include <functional>
#include <gtest/gtest.h>

#include "core/shadow/ShadowLoadFixture.h"
#include "core/shadow/ShadowSpoiledFiles.h"

namespace mk {
namespace {

// Bob's installation (7654321) receives Ann's recorded game.
class ShadowReceiveOpponentTest : public test::ShadowLoadTest {
  protected:
    // Binding LoadShadowOpponent here is what makes load, expectUntouched and the refusal checks
    // of the shared fixture test this load.
    ShadowReceiveOpponentTest() : ShadowLoadTest(LoadShadowOpponent) {}
    void SetUp() override {
        ShadowLoadTest::SetUp();
        install("7654321", "Bob", "bobpass", "Shadow-Play");
        // Three games holding only Bob's name start every test at a game count of 3.
        for (int game = 1; game <= 3; ++game)
            store().GameRecords[++store().GameCount][GameField::Player] = "Bob";
    }
    using ShadowLoadTest::load;
    // Turns the record into file text first; the using declaration above keeps the text overload
    // visible, since this one would otherwise hide it.
    ShadowLoad load(const ShadowRecord& shadow) { return load(test::ShadowFileText(shadow)); }
};

// After install the roster holds only Bob, so slot 2 is the free one. Its leftover start date,
// quality points and status must all be overwritten, leaving the start date blank and quality
// points at 0.
TEST_F(ShadowReceiveOpponentTest, AnUnknownCreatorIsAddedFromACleanSlotAndTakesSeatTwo) {
    // What an earlier game left in the rows and in the free roster slot.
    world->CurrentGame[1][GameField::Player] = "Bob";
    world->CurrentGame[2][GameField::Player] = "Cid";
    PlayerRecord& slot = store().PlayerList[2];
    slot[PlayerField::StartDate] = "1/1/1999";
    slot[PlayerField::QualityPts] = "77";
    slot[PlayerField::Status] = "RETIRED";

    const ShadowLoad result = load(test::AnnsShadowGame());
    ASSERT_EQ(result.Verdict, ShadowVerdict::Accepted);
    EXPECT_EQ(result.Opponent, "Ann");

    ASSERT_EQ(store().PlayerCount, 2);
    const PlayerRecord& ann = store().PlayerList[2];
    const std::vector<std::pair<std::size_t, std::string>> expected = {
        {PlayerField::Name, "Ann"},        {PlayerField::HomeHost, "1234567"},
        {PlayerField::HostName, "AnnsPC"}, {PlayerField::Status, "ACTIVE"},
        {PlayerField::StartDate, ""},      {PlayerField::Experience, "Newbie"},
        {PlayerField::Skill, "Unknown"},   {PlayerField::Password, "secret"},
        {PlayerField::QualityPts, "0"},
    };
    for (const auto& [field, value] : expected)
        EXPECT_EQ(ann[field], value) << "field " << field;

    EXPECT_EQ(world->GamePlayers[1].Name, "Ann");
    EXPECT_EQ(world->GamePlayers[1].HostNumber, "1234567");
    EXPECT_EQ(world->NumberOfPlayers, "2");
    EXPECT_EQ(world->GameType, "Shadow-Play");
    const MemoryRecord& memory = store().Memory;
    EXPECT_EQ(memory[MemoryField::LastGameType], "Shadow-Play");
    EXPECT_EQ(memory[MemoryField::LastNumberOfPlayers], "2");
    // The last seats come from rows 2 and 1 as they stood before the load, not from the new
    // players, so Cid is first.
    EXPECT_EQ(memory[MemoryField::LastSeat1], "Cid") << "the rows as an earlier game left them, seat 2 first";
    EXPECT_EQ(memory[MemoryField::LastSeat2], "Bob");

    const ShadowRecord& shadow = store().Shadow;
    const ShadowRecord sent = test::AnnsShadowGame();
    // The stored game must match the sent one field for field; ShadowRollCount is checked apart.
    EXPECT_EQ(test::ShadowFields(shadow), test::ShadowFields(sent));
    EXPECT_EQ(shadow.ShadowRollCount, 15);
}

// Ann is already on the roster, so the file's password and computer name replace hers, the rest
// stays, and no second entry is made.
TEST_F(ShadowReceiveOpponentTest, AKnownCreatorTakesTheFilesComputerHomeAndPasswordAndKeepsTheRest) {
    PlayerRecord& ann = addPlayer("Ann", "oldpass", "1234567");
    ann[PlayerField::HostName] = "OldPC";
    ann[PlayerField::Skill] = "Average";
    ann[PlayerField::Experience] = "Veteran";
    ann[PlayerField::StartDate] = "5/6/2020";
    ann[PlayerField::QualityPts] = "55";
    ASSERT_EQ(load(test::AnnsShadowGame()).Verdict, ShadowVerdict::Accepted);
    EXPECT_EQ(store().PlayerCount, 2);
    EXPECT_EQ(ann[PlayerField::Password], "secret");
    EXPECT_EQ(ann[PlayerField::HostName], "AnnsPC");
    EXPECT_EQ(ann[PlayerField::Skill], "Average");
    EXPECT_EQ(ann[PlayerField::Experience], "Veteran");
    EXPECT_EQ(ann[PlayerField::StartDate], "5/6/2020");
    EXPECT_EQ(ann[PlayerField::QualityPts], "55");
}

TEST_F(ShadowReceiveOpponentTest, NoFileChangesThePasswordOrComputerOfAPlayerAtHomeHere) {
    // With this host number Ann is at home here, so the file must not overwrite her password or
    // computer name.
    store().Vitals[VitalsField::HostNumber] = "1234567";
    PlayerRecord& ann = addPlayer("Ann", "ownpass", "1234567");
    ann[PlayerField::HostName] = "Here";
    ASSERT_EQ(load(test::AnnsShadowGame()).Verdict, ShadowVerdict::Accepted);
    EXPECT_EQ(ann[PlayerField::Password], "ownpass");
    EXPECT_EQ(ann[PlayerField::HostName], "Here");
    EXPECT_EQ(ann[PlayerField::HomeHost], "1234567");
}

TEST_F(ShadowReceiveOpponentTest, ABlankTextChangesNothingAndSaysNothing) {
    for (const std::string& text : {std::string(), std::string("   ")}) {
        const std::string before = test::WorldState(*world);
        // Empty and all-blank text alike give Blank.
        EXPECT_EQ(load(text).Verdict, ShadowVerdict::Blank);
        EXPECT_EQ(test::WorldState(*world), before);
    }
}

TEST_F(ShadowReceiveOpponentTest, AResultsFileIsTheOtherScreensAndChangesNothing) {
    expectUntouched(test::ResultsFileText({test::BobsResult(), test::AnnsResult()}), ShadowVerdict::WrongKind,
                    "This file is configured for Shadow results. Please choose Shadow Opponent-Complete!",
                    "MirraboKelvaro", MsgIcon::None);
}

TEST_F(ShadowReceiveOpponentTest, AFileThatCannotBeReplayedIsNotCompatible) {
    for (const test::SpoiledFile& file : test::SpoiledOpponentFiles()) {
        SCOPED_TRACE(file.what);
        expectNotCompatible(file.text);
    }
}

TEST_F(ShadowReceiveOpponentTest, BlanksAroundTheTextAreNoHarm) {
    // As the file's line end and a mail program's padding leave them.
    const std::string good = test::ShadowFileText(test::AnnsShadowGame());
    // Three thousand padding characters and a line end after a good file still load.
    EXPECT_EQ(load(good + std::string(3000, '\x1d') + "\r\n").Verdict, ShadowVerdict::Accepted);
}

TEST_F(ShadowReceiveOpponentTest, TheLocalRecordsRefuseInTheirOrderAndChangeNothing) {
    std::vector<test::LocalRefusal> cases = {
        {"the creator is the player logged in",
         [&](RecordStore&) {
             world->GamePlayers[0].Name = "Ann";
             // A TRANSIENT Ann at another home would also trip the roster check; with both
             // present, the self-play refusal must win.
             addPlayer("Ann", "x", "1", "TRANSIENT");
         },
         "You cannot ShadowPlay against yourself!", "Error!"},
        {"the duel is stored already",
         [&](RecordStore&) {
             test::StoreDuelGame(store(), test::AnnsResult());
             // The same holds here: the stored duel must be refused before the roster sees the
             // TRANSIENT Ann.
             addPlayer("Ann", "x", "1", "TRANSIENT");
         },
         "Records indicate that a game saved in this file has already been played!", "Duplicate Game Error!"},
    };
    // Then come the four roster refusals, with the roster filled at this host, 7654321.
    const std::vector<test::LocalRefusal> roster = test::RosterRefusals("Ann", "1234567", "7654321");
    cases.insert(cases.end(), roster.begin(), roster.end());
    // The results file will carry the creator as this roster holds him: what his own computer's load
    // refuses there is refused here, before the duel is played.
    const std::string backWithResults = " on this computer is not one that his own computer would take "
                                        "back with the results.";
    cases.push_back({"the creator's start date here, from an exchange, is no date",
                     [&](RecordStore&) { addPlayer("Ann", "x", "1234567")[PlayerField::StartDate] = "soon"; },
                     "Ann cannot be played as a Shadow Opponent! His start date" + backWithResults,
                     "Cannot play!"});
    cases.push_back({"the creator's skill here holds a character no field holds",
                     [&](RecordStore&) { addPlayer("Ann", "x", "1234567")[PlayerField::Skill] = "Go\x81od"; },
                     "Ann cannot be played as a Shadow Opponent! His skill" + backWithResults,
                     "Cannot play!"});
    cases.push_back({"the creator is at home here with a password of 3 characters",
                     [&](RecordStore& s) {
                         // Ann becomes a player at home here, where the three-character password
                         // is checked.
                         s.Vitals[VitalsField::HostNumber] = "1234567";
                         addPlayer("Ann", "pw1", "1234567");
                     },
                     "Ann cannot be played as a Shadow Opponent! His password" + backWithResults,
                     "Cannot play!"});
    // Each case arranges on fresh records and resets after, so entries from one never reach the
    // next.
    for (const test::LocalRefusal& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange(store());
        expectRefused(test::ShadowFileText(test::AnnsShadowGame()), c.message, c.title);
        TearDown();
        SetUp();
    }
}

// The stored game differs from the duel only in TimeStart, so it is not a duplicate. Ann is
// already known, so the roster filled to PlayerCapacity still takes her without growing.
TEST_F(ShadowReceiveOpponentTest, TheDuplicateTestNeedsAllFiveFieldsAndAFullRosterStillTakesAKnownCreator) {
    test::StoreDuelGame(store(), test::AnnsResult())[GameField::TimeStart] = "10:11:13";
    addPlayer("Ann", "x", "1234567");
    test::FillRoster(store(), "7654321");
    EXPECT_EQ(load(test::AnnsShadowGame()).Verdict, ShadowVerdict::Accepted);
    EXPECT_EQ(store().PlayerCount, PlayerCapacity);
}

} // namespace
} // namespace mk
