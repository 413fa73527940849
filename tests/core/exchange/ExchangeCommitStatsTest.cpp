// The commit of received statistics records: which records are taken or turned away, what a taken
// record replaces or adds, how the taken players become transient and lose their stored games, what
// the report says, and that a commit that cannot fit changes nothing.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ExchangeCommitFixture.h"

namespace mk::test {
namespace {

using namespace StatsField;

// Every expected prompt is built from these two line breaks: NL1 between lines of the report and
// NL2 (a blank line) between its paragraphs.
const std::string NL1 = "\r\n";
const std::string NL2 = "\r\n\r\n";

// The whole prompt when no record is taken, whatever the reason. A commit stopped by a full table
// gets a different prompt (noRoom, below), not this one.
const std::string NoneAdded = "No records were added to the game file!" + NL2 +
                              "This could be for the following reasons:" + NL2 + "1) Invalid record type." +
                              NL1 + "2) Older record type." + NL1 + "3) Player Retired." + NL1 +
                              "4) Player Integrity Violation.";

// Builds the prompt for a commit that takes at least one record. counts reads "taken out of
// considered", e.g. "1 out of 2". names lists the turned-away players joined by ", ". The
// integrity paragraph is added only when names is non-empty, so a commit with no refusal ends
// after the first sentence.
std::string Added(const std::string& counts, const std::string& names = "") {
    std::string prompt = counts + " record(s) were added/updated to the statistics file!";
    if (!names.empty())
        prompt += NL2 + " Player Integrity Violation has occurred for the following player(s): " + names +
                  "." + NL1 + "Therefore statistics records for those/this player(s) will not be added!";
    return prompt;
}

// A record as it arrives, with only the host number and the completed-games count set. The default
// host "777" is also Rex's host in KnownWorld.
StatsRecord Received(const std::string& player, const std::string& completed,
                     const std::string& host = "777") {
    return StatsOf(player, {{HostNumber, host}, {OGComplete, completed}});
}

// Ann, Rex (retired) and Hal (of this computer) are in the roster; Ann has a statistics record of 20
// completed games, and two stored games; Bob, unknown here, one.
std::unique_ptr<World> KnownWorld() {
    // The order of the calls fixes the slots: Ann is player 1, Rex 2 and Hal 3, and
    // StatsRecords[1] is Ann's record. Games are added in the order Ann, Bob, Ann, so Column shows
    // which of them a commit deletes.
    auto world = EmptyWorld();
    RecordStore& store = world->store;
    AddPlayer(store, {"Ann"});
    AddPlayer(store, {"Rex", "777", PlayerStatus::Retired});
    AddPlayer(store, {"Hal", ThisHost});
    AddStats(store, StatsOf("Ann", {{OGComplete, "20"}}));
    for (const char* player : {"Ann", "Bob", "Ann"}) {
        GameSpec game;
        game.player = player;
        AddGame(store, game);
    }
    return world;
}

TEST(ExchangeCommitStatsTest, EachRecordIsTakenOrTurnedAwayAndTheReportCountsThem) {
    // chosen is EverybodyChoice or one player's name. taken is the expected removal list in order,
    // and an empty taken means the commit adds nothing.
    struct Case {
        const char* name;
        std::vector<StatsRecord> received;
        std::string chosen;
        std::string prompt;
        std::vector<std::string> taken;
    } cases[] = {
        {"as many completed games is an update",
         {Received("Ann", "20")},
         EverybodyChoice,
         Added("1 out of 1"),
         {"Ann"}},
        {"fewer completed games is older",
         {Received("Ann", "19"), Received("Cy", "3", "888")},
         EverybodyChoice,
         Added("1 out of 2", "Ann"),
         {"Cy"}},
        {"a retired player without a record here",
         {Received("Rex", "30"), Received("Cy", "3", "888")},
         EverybodyChoice,
         Added("1 out of 2", "Rex"),
         {"Cy"}},
        {"another computer under a known name",
         {Received("Ann", "25", "555"), Received("Cy", "3", "888")},
         EverybodyChoice,
         Added("1 out of 2", "Ann"),
         {"Cy"}},
        {"a player turned away twice is named twice",
         {Received("Ann", "19"), Received("Cy", "3", "888"), Received("Ann", "18")},
         EverybodyChoice,
         Added("1 out of 3", "Ann, Ann"),
         {"Cy"}},
        {"one player chosen: the others are passed over, yet their refusals count",
         {Received("Ann", "25"), Received("Rex", "1"), Received("Cy", "3", "888")},
         "Cy",
         Added("1 out of 2", "Rex"),
         {"Cy"}},
        {"everybody: every taken player once, in file order",
         {Received("Cy", "3", "888"), Received("Ann", "21"), Received("Cy", "4", "888"),
          Received("Dee", "1", "888")},
         EverybodyChoice,
         Added("4 out of 4"),
         {"Cy", "Ann", "Dee"}},
        {"the chosen player's record is older",
         {Received("Ann", "19"), Received("Cy", "3", "888")},
         "Ann",
         NoneAdded,
         {}},
        {"nothing but refusals",
         {Received("Rex", "1"), Received("Ann", "2")},
         EverybodyChoice,
         NoneAdded,
         {}},
    };
    // Trace of the one-player case: Ann's 25 is passed over because she is not chosen, Rex is
    // refused because he is retired, and Cy is taken. That gives "1 out of 2" with Rex named, so
    // the count after " out of " includes refusals but not records that were passed over.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto world = KnownWorld();
        // A copy made before the commit, so a commit that takes nothing can be compared against
        // the untouched world.
        const auto before = std::make_unique<World>(*world);
        const CommitReport report = Commit(*world, StatsLoad(c.received), c.chosen);
        EXPECT_EQ(report.Prompt, c.prompt);
        // Added and the title both follow from whether anything was taken, even when some records
        // were refused along the way.
        EXPECT_EQ(report.Added, !c.taken.empty());
        EXPECT_EQ(report.Title, c.taken.empty() ? "NO RECORDS ADDED!" : "RECORDS SUCCESSFULLY ADDED!");
        if (c.taken.empty()) {
            // A refusal-only commit must not leave part of its work behind, so the whole world is
            // compared, not just the counts.
            ExpectSameWorld(*before, *world);
            continue;
        }
        const RecordStore& store = world->store;
        // The removal list holds each taken player once, in file order. In the everybody case Cy's
        // records 3 and 4 are both taken, yet the list reads Cy, Ann, Dee.
        EXPECT_EQ(RemovalList(store), c.taken);
        for (const std::string& name : c.taken) {
            int entries = 0;
            // Each taken name must have exactly one roster entry, and that entry must be
            // transient. Known Ann keeps her single slot, new players get one entry each, and
            // repeated records never add a second entry.
            for (int p = 1; p <= store.PlayerCount; ++p)
                if (store.PlayerList[p][PlayerField::Name] == name) {
                    ++entries;
                    EXPECT_EQ(store.PlayerList[p][PlayerField::Status], PlayerStatus::Transient) << name;
                }
            EXPECT_EQ(entries, 1) << name;
        }
    }
}

// An update takes every received field but Player and HostNumber, CPointSum too, and keeps the
// per-line ranks; the player becomes transient and his stored games go.
TEST(ExchangeCommitStatsTest, ATakenLocalPlayersRecordIsReplacedAndHisGamesDeleted) {
    auto world = KnownWorld();
    RecordStore& store = world->store;
    // A stored rank that the update must keep, since the ranking pass leaves an unqualified record
    // alone.
    store.StatsRecords[1][OSixPtsRnk] = "4";
    // A stored sum that the update must overwrite with the received one.
    store.StatsRecords[1][CPointSum] = "1234";
    StatsRecord received = Received("Ann", "22");
    // Each field from OGCanceled on is set to its own index, so a field that was not copied shows
    // up by its number.
    for (std::size_t field = OGCanceled; field <= StatsRecord::FieldCount; ++field)
        received[field] = std::to_string(field);
    received[OGComplete] = "5";    // not qualified: the ranking pass leaves every rank alone
    received[OHighScoreDate] = ""; // an update is taken as it comes
    // The stored count is made equal to the received one, which makes this an update rather than
    // an older record.
    store.StatsRecords[1][OGComplete] = "5";
    EXPECT_EQ(Commit(*world, StatsLoad({received})).Prompt, Added("1 out of 1"));
    ASSERT_EQ(store.StatsCount, 1);
    const StatsRecord& ann = store.StatsRecords[1];
    // Every field from OGComplete on comes from the received record, except the rank block from
    // OSixPtsRnk to OTotalPtsRnk. There the stored values stay: "4" and the fixture's "0".
    for (std::size_t field = OGComplete; field <= StatsRecord::FieldCount; ++field) {
        if (field >= OSixPtsRnk && field <= OTotalPtsRnk)
            EXPECT_EQ(ann[field], field == OSixPtsRnk ? "4" : "0") << field;
        else
            EXPECT_EQ(ann[field], received[field]) << field;
    }
    EXPECT_EQ(ann[CPointSum], std::to_string(CPointSum));
    EXPECT_EQ(store.PlayerList[1][PlayerField::Status], PlayerStatus::Transient);
    // Both of Ann's stored games are deleted and Bob's game remains.
    EXPECT_EQ(Column(store, GameField::Player), std::vector<std::string>{"Bob"});
}

// A player unseen here: a new record at the end, from a blank slot, and a transient entry that has
// only its name, host and QualityPts "none" before the ranking pass sets his experience.
TEST(ExchangeCommitStatsTest, AnUnseenPlayerGetsANewRecordAndATransientEntryFromBlankSlots) {
    auto world = KnownWorld();
    RecordStore& store = world->store;
    // Slot 2 lies past StatsCount and holds leftover values. The new record must not inherit its
    // OSixPtsRnk of 3 or its ORnk of 2.
    store.StatsRecords[2] = StatsOf("Stale", {{OSixPtsRnk, "3"}, {ORnk, "2"}});
    // Slot 4 lies past PlayerCount. Its stale password and skill must be blanked when Cy's entry
    // is written there.
    store.PlayerList[4][PlayerField::Password] = "stale";
    store.PlayerList[4][PlayerField::Skill] = "stale";
    StatsRecord received = Received("Cy", "60", "888");
    // A new record's blank date becomes "0/0/0000", whereas an update keeps a blank date as it
    // comes.
    received[OHighScoreDate] = "";
    // 60 completed games and an average of 180 make Cy the one record the ranking pass ranks.
    received[OPointAvg] = "180";
    Commit(*world, StatsLoad({received}));
    ASSERT_EQ(store.StatsCount, 2);
    const StatsRecord& cy = store.StatsRecords[2];
    EXPECT_EQ(cy[Player], "Cy");
    EXPECT_EQ(cy[HostNumber], "888");
    EXPECT_EQ(cy[OGComplete], "60");
    EXPECT_EQ(cy[OSixPtsRnk], "0");
    EXPECT_EQ(cy[OHighScoreDate], "0/0/0000");
    // The ranking pass ran on the whole table: Cy, the one qualified record, ranks first.
    EXPECT_EQ(cy[OPointAvgRnk], "1");
    EXPECT_EQ(cy[ORnk], "0");
    ASSERT_EQ(store.PlayerCount, 4);
    const PlayerRecord& entry = store.PlayerList[4];
    // Only the name, host, transient status, experience and QualityPts "none" are set; every other
    // field of the stale slot is blank.
    EXPECT_EQ(entry.fields, (std::array<std::string, 9>{"Cy", "888", "", PlayerStatus::Transient, "",
                                                        "Played alittle", "", "", "none"}));
}

TEST(ExchangeCommitStatsTest, ALaterRecordOfAPlayerTakenEarlierInTheFileMeetsTheTakenOne) {
    struct Case {
        std::string later;
        std::string prompt;
        std::string completed;
    } cases[] = {{"7", Added("2 out of 2"), "7"}, {"2", Added("1 out of 2", "Cy"), "3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.later);
        auto world = KnownWorld();
        Commit(*world, StatsLoad({Received("Cy", "3", "888"), Received("Cy", c.later, "888")}));
        // Two records in either case, Ann's and one for Cy: the second Cy record never becomes a
        // record of its own.
        EXPECT_EQ(world->store.StatsCount, 2);
        EXPECT_EQ(world->store.StatsRecords[2][OGComplete], c.completed);
        EXPECT_EQ(RemovalList(world->store), std::vector<std::string>{"Cy"});
    }
}

// The removal list is the taken players alone: a name an earlier retirement left there is neither
// marked transient nor purged again.
TEST(ExchangeCommitStatsTest, TheRemovalListStartsEmpty) {
    auto world = KnownWorld();
    RecordStore& store = world->store;
    // Leftover names on the removal list, with RemovalCount set to match, as an earlier retirement
    // would leave them.
    store.RemovalNames[1] = "Bob";
    store.RemovalNames[2] = "Hal";
    store.RemovalCount = 2;
    Commit(*world, StatsLoad({Received("Cy", "3", "888")}));
    EXPECT_EQ(RemovalList(store), std::vector<std::string>{"Cy"});
    // Bob's game survives and Hal stays active, so the leftover names were cleared rather than
    // purged.
    EXPECT_EQ(Column(store, GameField::Player), (std::vector<std::string>{"Ann", "Bob", "Ann"}));
    EXPECT_EQ(store.PlayerList[3][PlayerField::Status], PlayerStatus::Active);
}

// A player whose games exist here, perhaps nowhere else, is turned away beside a taken one: named in
// the report, counted after " out of ", his entry, record and games as they were.
TEST(ExchangeCommitStatsTest, APlayerWhoseGamesExistHereIsNeverTaken) {
    struct Case {
        const char* name;
        StatsRecord received;
    } cases[] = {
        {"at home here, his record sent back from here", Received("Hal", "4", ThisHost)},
        {"at home here, with no record yet, the same name from another computer",
         Received("Hal", "4", "555")},
        {"unknown here, the record made at this computer", Received("Zed", "4", ThisHost)},
        {"his entry names another home than the record's computer", Received("Kim", "4", "555")},
        {"a visitor with a game played here", Received("Vic", "30", "777")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto world = KnownWorld();
        RecordStore& store = world->store;
        // Kim has a roster entry without the host set; Vic has an entry, a record of 20 completed
        // games and a game played here.
        AddPlayer(store, {"Kim"});
        AddPlayer(store, {"Vic"});
        AddStats(store, StatsOf("Vic", {{OGComplete, "20"}}));
        GameSpec hal, vic;
        hal.player = "Hal";
        vic.player = "Vic";
        // Both games name this computer as home, which makes Hal and Vic players whose games exist
        // here.
        hal.homeHost = vic.homeHost = ThisHost;
        AddGame(store, hal);
        AddGame(store, vic);
        const auto before = std::make_unique<World>(*world);
        const std::string player = c.received[Player];
        EXPECT_EQ(Commit(*world, StatsLoad({c.received, Received("Cy", "3", "888")})).Prompt,
                  Added("1 out of 2", player));
        EXPECT_EQ(RemovalList(store), std::vector<std::string>{"Cy"});
        EXPECT_EQ(Column(store, GameField::Player), Column(before->store, GameField::Player));
        // Exactly one record is added, Cy's. The loops below check that no earlier record's count
        // or roster entry changed.
        EXPECT_EQ(store.StatsCount, before->store.StatsCount + 1);
        for (int s = 1; s <= before->store.StatsCount; ++s)
            EXPECT_EQ(store.StatsRecords[s][OGComplete], before->store.StatsRecords[s][OGComplete]) << s;
        for (int p = 1; p <= before->store.PlayerCount; ++p)
            EXPECT_EQ(store.PlayerList[p].fields, before->store.PlayerList[p].fields) << p;
    }
}

TEST(ExchangeCommitStatsTest, ACommitThatWouldPassATablesCapacityChangesNothing) {
    // The capacities named here are 9999 game records, 9999 statistics records and 999 players.
    // The fixture already holds 1 statistics record and 3 players.
    const std::string noRoom = "No records were added! There is no room for them (9999 game records, 9999 "
                               "statistics records, 999 players).";
    struct Case {
        const char* name;
        int stats, players; // filled to these counts besides the fixture's
        std::vector<StatsRecord> received;
        bool fits;
    } cases[] = {
        {"a new record too many", 9998, 0, {Received("Ann", "21"), Received("Cy", "1", "888")}, false},
        {"updates need no slot", 9998, 0, {Received("Ann", "21")}, true},
        {"a new entry too many", 0, 996, {Received("Cy", "1", "888")}, false},
        {"a known player needs no entry", 0, 996, {Received("P1", "1")}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto world = KnownWorld();
        RecordStore& store = world->store;
        for (int s = 1; s <= c.stats; ++s)
            AddStats(store, StatsOf("S" + std::to_string(s)));
        for (int p = 1; p <= c.players; ++p)
            AddPlayer(store, {"P" + std::to_string(p)});
        const auto before = std::make_unique<World>(*world);
        const CommitReport report = Commit(*world, StatsLoad(c.received));
        EXPECT_EQ(report.Added, c.fits);
        if (c.fits)
            continue;
        EXPECT_EQ(report.Title, "NO RECORDS ADDED!");
        EXPECT_EQ(report.Prompt, noRoom);
        // A commit that cannot fit leaves the world as it was, updates included.
        ExpectSameWorld(*before, *world);
    }
}

} // namespace
} // namespace mk::test
