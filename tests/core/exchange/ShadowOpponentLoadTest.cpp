/*
 * These tests cover how Bob's installation on host 7654321 receives a shadow-opponent file through
 * LoadShadowOpponent. SetUp puts Bob, with three games, on the roster and logs him into a
 * one-player Shadow-Play. Each test first changes the roster or the world, then loads text through
 * one of the two load overloads. It then checks the verdict and the message, title and icon. An
 * accepted file adds or updates the creator, seats them second, records the game in memory and
 * stores the shadow record. For a refusal, the WorldState snapshot taken before must equal the one
 * taken after.
 */
#include <functional>
#include <gtest/gtest.h>

#include "common/TestWorld.h"
#include "core/exchange/ShadowReceive.h"
#include "core/exchange/ShadowSpoiledFiles.h"
#include "core/exchange/ShadowTestFiles.h"
#include "core/exchange/ShadowWorldState.h"
#include "core/game/SetupFixture.h"
#include "core/records/Init.h"

namespace mk {
namespace {

// Bob's installation (7654321) receives Ann's recorded game.
class ShadowOpponentLoadTest : public test::WorldTest {
  protected:
    // The host number, Bob and the game setting are written after initEveryRecord. The refusal
    // test calls TearDown and SetUp again so that each case starts from this same state.
    void SetUp() override {
        WorldTest::SetUp();
        initEveryRecord();
        store().Vitals[VitalsField::HostNumber] = "7654321";
        addPlayer("Bob", "bobpass", "7654321");
        test::AddGames(store(), {"Bob", "Bob", "Bob"});
        world->GameType = "Shadow-Play";
        world->NumberOfPlayers = "1";
        world->GamePlayers[0] = {"Bob", "7654321"};
    }
    RecordStore& store() { return world->store; }
    // The roster helper appends the new entry at PlayerCount. That is why the entry just added is
    // found at PlayerList[PlayerCount] before its home host is set. The status defaults to
    // "ACTIVE".
    PlayerRecord& addPlayer(const std::string& name, const std::string& password, const std::string& home,
                            const std::string& status = "ACTIVE") {
        test::AddPlayer(store(), name, password, status);
        PlayerRecord& player = store().PlayerList[store().PlayerCount];
        player[PlayerField::HomeHost] = home;
        return player;
    }
    // The first overload loads raw text. The second first turns a ShadowRecord into file text with
    // ShadowFileText.
    ShadowLoad load(const std::string& text) { return LoadShadowOpponent(*world, text); }
    ShadowLoad load(const ShadowRecord& shadow) { return load(test::ShadowFileText(shadow)); }

    // The file is refused with the message and nothing of the world changes.
    void expectUntouched(const std::string& text, ShadowVerdict verdict, const std::string& message,
                         const std::string& title, MsgIcon icon) {
        // The whole world is compared as one state string, so a change to any record fails the
        // check.
        const std::string before = test::WorldState(*world);
        const ShadowLoad result = load(text);
        EXPECT_EQ(result.Verdict, verdict);
        EXPECT_EQ(result.Text, message);
        EXPECT_EQ(result.Title, title);
        EXPECT_EQ(result.Icon, icon);
        EXPECT_EQ(test::WorldState(*world), before);
    }
    // A not-compatible file always shows this fixed text and title with a critical icon.
    void expectNotCompatible(const std::string& text) {
        expectUntouched(text, ShadowVerdict::NotCompatible,
                        "This file is not compatible with MirraboKelvaro!", "Error during load sequence!",
                        MsgIcon::Critical);
    }
};

// Slot 2 is given a start date, quality points and RETIRED status beforehand. Ann's new entry must
// be written fresh over them, with StartDate "", QualityPts "0" and status ACTIVE.
TEST_F(ShadowOpponentLoadTest, AnUnknownCreatorIsAddedFromACleanSlotAndTakesSeatTwo) {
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

    // Bob holds entry 1, so Ann is added as entry 2.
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

    // Index 1 of GamePlayers is seat two, with Bob still in seat one at index 0.
    EXPECT_EQ(world->GamePlayers[1].Name, "Ann");
    EXPECT_EQ(world->GamePlayers[1].HostNumber, "1234567");
    EXPECT_EQ(world->NumberOfPlayers, "2");
    EXPECT_EQ(world->GameType, "Shadow-Play");
    const MemoryRecord& memory = store().Memory;
    EXPECT_EQ(memory[MemoryField::LastGameType], "Shadow-Play");
    EXPECT_EQ(memory[MemoryField::LastNumberOfPlayers], "2");
    EXPECT_EQ(memory[MemoryField::LastSeat1], "Cid") << "the rows as an earlier game left them, seat 2 first";
    EXPECT_EQ(memory[MemoryField::LastSeat2], "Bob");

    const ShadowRecord& shadow = store().Shadow;
    const ShadowRecord sent = test::AnnsShadowGame();
    // The stored shadow record must equal the sent one field by field. Its roll count is checked
    // on its own as well.
    EXPECT_EQ(test::ShadowFields(shadow), test::ShadowFields(sent));
    EXPECT_EQ(shadow.ShadowRollCount, 15);
}

// An Ann already on the roster with the file's home host gets no new entry, so the count stays at
// 2. Only her password and host name are replaced by the file's. Her skill, experience, start date
// and quality points are kept.
TEST_F(ShadowOpponentLoadTest, AKnownCreatorTakesTheFilesComputerHomeAndPasswordAndKeepsTheRest) {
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

// When this installation's host number is Ann's home host, the load is still accepted. Her own
// password and host name are not overwritten by the file's.
TEST_F(ShadowOpponentLoadTest, NoFileChangesThePasswordOrComputerOfAPlayerAtHomeHere) {
    store().Vitals[VitalsField::HostNumber] = "1234567";
    PlayerRecord& ann = addPlayer("Ann", "ownpass", "1234567");
    ann[PlayerField::HostName] = "Here";
    ASSERT_EQ(load(test::AnnsShadowGame()).Verdict, ShadowVerdict::Accepted);
    EXPECT_EQ(ann[PlayerField::Password], "ownpass");
    EXPECT_EQ(ann[PlayerField::HostName], "Here");
    EXPECT_EQ(ann[PlayerField::HomeHost], "1234567");
}

// Both the empty text and the all-blank text get the Blank verdict and leave the world as it was.
TEST_F(ShadowOpponentLoadTest, ABlankTextChangesNothingAndSaysNothing) {
    for (const std::string& text : {std::string(), std::string("   ")}) {
        const std::string before = test::WorldState(*world);
        EXPECT_EQ(load(text).Verdict, ShadowVerdict::Blank);
        EXPECT_EQ(test::WorldState(*world), before);
    }
}

// A results file is sent to the other screen with a plain notice. It uses the program's name as
// title, no icon and the WrongKind verdict.
TEST_F(ShadowOpponentLoadTest, AResultsFileIsTheOtherScreensAndChangesNothing) {
    expectUntouched(test::ResultsFileText({test::BobsResult(), test::AnnsResult()}), ShadowVerdict::WrongKind,
                    "This file is configured for Shadow results. Please choose Shadow Opponent-Complete!",
                    "MirraboKelvaro", MsgIcon::None);
}

// SCOPED_TRACE names the spoiled file whenever its check fails.
TEST_F(ShadowOpponentLoadTest, AFileThatCannotBeReplayedIsNotCompatible) {
    for (const test::SpoiledFile& file : test::SpoiledOpponentFiles()) {
        SCOPED_TRACE(file.what);
        expectNotCompatible(file.text);
    }
}

// 3000 codes of 0x1d and a CRLF after a good text are trimmed away on loading, so the file is
// still accepted.
TEST_F(ShadowOpponentLoadTest, BlanksAroundTheTextAreNoHarm) {
    // As the file's line end and a mail program's padding leave them.
    const std::string good = test::ShadowFileText(test::AnnsShadowGame());
    EXPECT_EQ(load(good + std::string(3000, '\x1d') + "\r\n").Verdict, ShadowVerdict::Accepted);
}

// Each case sets up its own condition and, from the second on, a Ann who would pass every check
// before it. The first two cases also carry a TRANSIENT Ann, and the third a RETIRED one. This
// shows that the earlier check decides the message.
TEST_F(ShadowOpponentLoadTest, TheLocalRecordsRefuseInTheirOrderAndChangeNothing) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        const char* message;
        const char* title;
    };
    const Case cases[] = {
        {"the creator is the player logged in",
         [&] {
             world->GamePlayers[0].Name = "Ann";
             addPlayer("Ann", "x", "1", "TRANSIENT");
         },
         "You cannot ShadowPlay against yourself!", "Error!"},
        {"the duel is stored already",
         [&] {
             GameRecord& game = store().GameRecords[++store().GameCount];
             for (auto [field, value] : {std::pair{GameField::Player, "Ann"},
                                         {GameField::HostNumber, "1234567"},
                                         {GameField::Date, "3/4/2026"},
                                         {GameField::TimeStart, "10:11:12"},
                                         {GameField::TimeEnd, "10:30:00"}})
                 game[field] = value;
             addPlayer("Ann", "x", "1", "TRANSIENT");
         },
         "Records indicate that a game saved in this file has already been played!", "Duplicate Game Error!"},
        {"another Ann at another home", [&] { addPlayer("Ann", "x", "1", "RETIRED"); },
         "Records indicate there is already a player named Ann.", "Cannot play!"},
        {"Ann known through received statistics", [&] { addPlayer("Ann", "x", "1234567", "TRANSIENT"); },
         "Cannot ShadowPlay against an opponent designated as a TRANSIENT!", "Cannot play!"},
        {"Ann retired", [&] { addPlayer("Ann", "x", "1234567", "RETIRED"); },
         "Cannot ShadowPlay against an opponent who retired!", "Cannot play!"},
        {"a full roster without Ann",
         [&] {
             // The roster is filled to capacity with P<n> players on Bob's host and no Ann. The
             // expected message gives the capacity as 999.
             while (store().PlayerCount < PlayerCapacity)
                 addPlayer("P" + std::to_string(store().PlayerCount), "pass", "7654321");
         },
         "The roster is full: it holds 999 players, as many as it can keep. No more players can be added!",
         "Error!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        expectUntouched(test::ShadowFileText(test::AnnsShadowGame()), ShadowVerdict::Refused, c.message,
                        c.title, MsgIcon::Critical);
        // Each case changes the fixture, so TearDown and SetUp rebuild it before the next case in
        // this single test.
        TearDown();
        SetUp();
    }
}

// The stored game matches the file's duel in four fields and differs only in TimeStart: 10:11:13
// here, against 10:11:12 in the duplicate refusal case. So it is not taken as a duplicate. With a
// full roster, a file from an Ann already known is still accepted, and the count stays at
// capacity.
TEST_F(ShadowOpponentLoadTest, TheDuplicateTestNeedsAllFiveFieldsAndAFullRosterStillTakesAKnownCreator) {
    GameRecord& game = store().GameRecords[++store().GameCount];
    for (auto [field, value] : {std::pair{GameField::Player, "Ann"},
                                {GameField::HostNumber, "1234567"},
                                {GameField::Date, "3/4/2026"},
                                {GameField::TimeStart, "10:11:13"},
                                {GameField::TimeEnd, "10:30:00"}})
        game[field] = value;
    addPlayer("Ann", "x", "1234567");
    while (store().PlayerCount < PlayerCapacity)
        addPlayer("P" + std::to_string(store().PlayerCount), "pass", "7654321");
    EXPECT_EQ(load(test::AnnsShadowGame()).Verdict, ShadowVerdict::Accepted);
    EXPECT_EQ(store().PlayerCount, PlayerCapacity);
}

} // namespace
} // namespace mk
