// The commit of received game records: which records are taken, turned away or passed over, how the
// roster follows, what the report says, and that a commit that cannot fit changes nothing.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ExchangeCommitFixture.h"
#include "common/TestWorld.h"
#include "core/records/GameRecordServices.h"
#include "core/records/Init.h"

namespace mk::test {
namespace {

// The expected prompts break lines with CR LF, single or doubled.
const std::string NL1 = "\r\n";
const std::string NL2 = "\r\n\r\n";

// This is the whole prompt when no record is taken, whatever the reason.
const std::string NoneAdded = "No records were added to the game file!" + NL2 +
                              "This could be for the following reasons:" + NL2 + "1) Invalid record type." +
                              NL1 + "2) Duplicate game." + NL1 + "3) Player Retired." + NL1 +
                              "4) Player Declared A TRANSIENT." + NL1 + "5) Player Integrity Violation.";

// Builds the success prompt from "taken out of counted". When names are given, it appends the
// refused players in the order the commit named them.
std::string Added(const std::string& counts, const std::string& names = "") {
    std::string prompt = counts + " record(s) were added to the game file!";
    if (!names.empty())
        prompt +=
            NL2 +
            " Player Integrity Violation or TRANSIENT error has occurred for the following player(s): " +
            names + "." + NL1 + "Therefore game records for those/this player(s) will not be added!";
    return prompt;
}

// Only player, start and host vary; every other field keeps the GameSpec default, so two calls
// with the same three values make the same game.
GameSpec At(const std::string& player, const std::string& timeStart, const std::string& homeHost = "777") {
    GameSpec game;
    game.player = player;
    game.timeStart = timeStart;
    game.homeHost = homeHost;
    return game;
}

// Ann is known here; Rex retired, Tia transient, Olga known from another computer (555). Ann and Rex
// each have one stored game, started at "10".
std::unique_ptr<World> KnownWorld() {
    auto world = EmptyWorld();
    RecordStore& store = world->store;
    AddPlayer(store, {"Ann"});
    AddPlayer(store, {"Rex", "777", PlayerStatus::Retired});
    AddPlayer(store, {"Tia", "777", PlayerStatus::Transient});
    AddPlayer(store, {"Olga", "555"});
    AddGame(store, At("Ann", "10"));
    AddGame(store, At("Rex", "10"));
    // The world starts as a commit leaves one, with GameToFold equal to GameCount, so
    // ExpectSameWorld can compare an untouched world.
    world->GameToFold = store.GameCount;
    return world;
}

TEST(ExchangeCommitGameTest, EachRecordIsTakenTurnedAwayOrPassedOverAndTheReportCountsThem) {
    // Each case gives the received games, the chosen player, whether anything was added, the exact
    // prompt and the starts of the appended games. In the first case, Ann "10" and Rex "10" repeat
    // stored games, Bob is new from 888 and is taken, and the retired Rex is named: 3 of 5 are
    // taken, appended as 11, 12 and then Bob's 10. Records of players who were not chosen are not
    // counted, but refused ones are: choosing Ann leaves 4 of the 6 counted.
    struct Case {
        const char* name;
        std::vector<GameSpec> games;
        std::string chosen;
        bool added;
        std::string prompt;
        std::vector<std::string> appendedStarts; // TimeStart of each game appended, in order
    } cases[] = {
        {"three added, two duplicates",
         {At("Ann", "11"), At("Ann", "10"), At("Ann", "12"), At("Bob", "10", "888"), At("Rex", "10")},
         EverybodyChoice,
         true,
         Added("3 out of 5", "Rex"),
         {"11", "12", "10"}},
        {"three added, two duplicates, nobody turned away",
         {At("Ann", "11"), At("Ann", "10"), At("Ann", "12"), At("Bob", "10", "888"), At("Ann", "10")},
         EverybodyChoice,
         true,
         Added("3 out of 5"),
         {"11", "12", "10"}},
        {"a retired player's duplicate counts once and names him once",
         {At("Rex", "10"), At("Ann", "11")},
         EverybodyChoice,
         true,
         Added("1 out of 2", "Rex"),
         {"11"}},
        {"a transient player's records are turned away, named once",
         {At("Tia", "1"), At("Ann", "11"), At("Tia", "2")},
         EverybodyChoice,
         true,
         Added("1 out of 3", "Tia"),
         {"11"}},
        {"one player chosen: the others are passed over, yet their refusals count",
         {At("Bob", "10", "888"), At("Ann", "11"), At("Ann", "10"), At("Tia", "10"), At("Rex", "11"),
          At("Bob", "11", "888")},
         "Ann",
         true,
         Added("1 out of 4", "Tia, Rex"),
         {"11"}},
        {"another computer's player under a known name: named once for everybody, not counted",
         {At("Olga", "1", "777"), At("Ann", "11"), At("Olga", "2", "777"), At("Olga", "3", "777")},
         EverybodyChoice,
         true,
         Added("1 out of 1", "Olga"),
         {"11"}},
        {"a new player's later records from another computer: named at each for him chosen",
         {At("Zed", "1", "888"), At("Zed", "2", "444"), At("Zed", "3", "444"), At("Zed", "4", "444")},
         "Zed",
         true,
         Added("1 out of 1", "Zed, Zed, Zed"),
         {"1"}},
        {"the same for everybody: named once",
         {At("Zed", "1", "888"), At("Zed", "2", "444"), At("Zed", "3", "444"), At("Zed", "4", "444")},
         EverybodyChoice,
         true,
         Added("1 out of 1", "Zed"),
         {"1"}},
        {"every game already stored",
         {At("Ann", "10"), At("Rex", "10")},
         EverybodyChoice,
         false,
         NoneAdded,
         {}},
        {"only other players' games", {At("Bob", "10", "888")}, "Ann", false, NoneAdded, {}},
        {"only records from another computer",
         {At("Olga", "1", "777")},
         EverybodyChoice,
         false,
         NoneAdded,
         {}},
    };
    // Each case starts from a fresh KnownWorld; a commit that adds nothing must leave it equal to
    // the copy taken before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto world = KnownWorld();
        const auto before = std::make_unique<World>(*world);
        const CommitReport report = Commit(*world, GameLoad(c.games), c.chosen);
        EXPECT_EQ(report.Added, c.added);
        EXPECT_EQ(report.Title, c.added ? "RECORDS SUCCESSFULLY ADDED!" : "NO RECORDS ADDED!");
        EXPECT_EQ(report.Prompt, c.prompt);
        if (!c.added) {
            ExpectSameWorld(*before, *world);
            continue;
        }
        const RecordStore& store = world->store;
        std::vector<std::string> starts = Column(store, GameField::TimeStart);
        // Drops the two games KnownWorld stores, so only this commit's appends remain.
        starts.erase(starts.begin(), starts.begin() + 2);
        EXPECT_EQ(starts, c.appendedStarts);
        // After a commit that adds, GameToFold has caught up with GameCount.
        EXPECT_EQ(world->GameToFold, store.GameCount);
    }
}

// A file that holds a game twice: the second is the game the commit has just appended.
TEST(ExchangeCommitGameTest, AGameEqualToOneThisCommitAppendedIsADuplicate) {
    auto world = KnownWorld();
    GameSpec other = At("Ann", "11");
    other.total = "201"; // the same game in every field but one of the six
    // The first record is new and taken, the second differs only in total and is taken, and the
    // third equals the first, so it is a duplicate: 2 of 3 are taken and GameCount becomes 2 + 2 =
    // 4.
    const CommitReport report = Commit(*world, GameLoad({At("Ann", "11"), other, At("Ann", "11")}));
    EXPECT_EQ(report.Prompt, Added("2 out of 3"));
    EXPECT_EQ(world->store.GameCount, 4);
}

TEST(ExchangeCommitGameTest, DuplicatesCompareSixFieldsExactly) {
    struct Case {
        const char* name;
        std::size_t field;
        std::string value;
    } cases[] = {
        {"player", GameField::Player, "ann"},    {"host", GameField::HostNumber, "778"},
        {"date", GameField::Date, "3/4/2026 "},  {"start", GameField::TimeStart, "10:00:01"},
        {"end", GameField::TimeEnd, "10:20:01"}, {"total", GameField::TotalPts, "0200"},
    };
    // Each case changes one of the six compared fields so it differs from the stored default game
    // only by case, a trailing space, one second or a leading zero. Because the fields are
    // compared as exact text, each game is taken; both "Ann" and "ann" stand in the roster.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto world = EmptyWorld();
        AddPlayer(world->store, {"Ann"});
        AddPlayer(world->store, {"ann"});
        AddGame(world->store, {});
        LoadedRecords loaded = GameLoad({GameSpec{}});
        loaded.Games[0][c.field] = c.value;
        EXPECT_EQ(Commit(*world, loaded).Prompt, Added("1 out of 1"));
    }
    // The other fields do not make a game another.
    auto world = EmptyWorld();
    AddPlayer(world->store, {"Ann"});
    AddGame(world->store, {});
    LoadedRecords loaded = GameLoad({GameSpec{}});
    // Type and a round score differ, but the six compared fields match, so the received game
    // counts as a duplicate.
    loaded.Games[0][GameField::Type] = GameKind::SelfChallenge;
    loaded.Games[0][GameField::RoundPts(3)] = "7";
    EXPECT_EQ(Commit(*world, loaded).Prompt, NoneAdded);
}

TEST(ExchangeCommitGameTest, AMissingPlayerGetsOneActiveEntryFromHisFirstTakenRecord) {
    auto world = KnownWorld();
    GameSpec first = At("Bob", "1", "888");
    first.password = "first";
    first.skill = "Good";
    GameSpec second = At("Bob", "2", "888");
    second.password = "second";
    second.skill = "Bad";
    // Olga's record from 777 is turned away, so Bob's first taken record is the second in the
    // file. His entry takes its password and skill, and its start date and host name from the
    // sender fields that GameLoad sets.
    Commit(*world, GameLoad({At("Olga", "1", "777"), first, second}));
    const RecordStore& store = world->store;
    ASSERT_EQ(store.PlayerCount, 5);
    const PlayerRecord& bob = store.PlayerList[5];
    EXPECT_EQ(bob[PlayerField::Name], "Bob");
    EXPECT_EQ(bob[PlayerField::HomeHost], "888");
    EXPECT_EQ(bob[PlayerField::HostName], "Box888");
    EXPECT_EQ(bob[PlayerField::Status], PlayerStatus::Active);
    EXPECT_EQ(bob[PlayerField::StartDate], "2/2/2025");
    EXPECT_EQ(bob[PlayerField::Password], "first");
    EXPECT_EQ(bob[PlayerField::Skill], "Good");
    EXPECT_EQ(bob[PlayerField::QualityPts], "0");
    // His games were folded and he ranked for experience by them.
    EXPECT_EQ(bob[PlayerField::Experience], "Newbie");
    // The last statistics record is Bob's, made by the fold, and holds both of his completed
    // games.
    EXPECT_EQ(store.StatsRecords[store.StatsCount][StatsField::OGComplete], "2");
}

// A received player new to the statistics gets his record in the slot after the last one; when the
// record editor took a record off the end, that slot still holds it, and none of it may pass into the
// new record, whether his game was completed or not.
TEST(ExchangeCommitGameTest, ANewStatisticsRecordKeepsNothingOfARecordThatStoodInItsSlot) {
    // Tries every mix of a table that is empty or holds Bob's record with a completed or
    // unfinished game.
    for (const int slot : {1, 2})
        for (const std::string completed : {"yes", "no"}) {
            SCOPED_TRACE("slot " + std::to_string(slot) + ", completed " + completed);
            auto startUp = [&] {
                auto world = EmptyWorld();
                InitStatsRecords(world->store);
                if (slot == 2)
                    AddStats(world->store, StatsOf("Bob"));
                return world;
            };
            GameSpec game = At("Ann", "11");
            game.completed = completed;
            auto neverUsed = startUp();
            auto heldAnother = startUp();
            LeaveRemovedStatsRecord(heldAnother->store);
            Commit(*neverUsed, GameLoad({game}));
            Commit(*heldAnother, GameLoad({game}));
            // Ann's new record goes to the slot after the last one, 1 or 2.
            ASSERT_EQ(heldAnother->store.StatsCount, slot);
            ExpectSameWorld(*neverUsed, *heldAnother);
        }
}

// Received Password, Skill and Experience of the first taken record; the experience the ranking pass
// after a completed game's fold sets stands, but after an unfinished game no pass follows.
TEST(ExchangeCommitGameTest, AKnownPlayersEntryTakesHisFirstTakenRecordsRosterFields) {
    struct Case {
        std::string completed;
        std::string experience;
    } cases[] = {{"yes", "Newbie"}, {"no", "Veteran"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.completed);
        auto world = KnownWorld();
        GameSpec first = At("Ann", "11");
        first.completed = c.completed;
        GameSpec later = At("Ann", "12");
        later.completed = c.completed;
        later.password = "later";
        later.skill = "Later";
        later.experience = "Senior";
        Commit(*world, GameLoad({first, later}));
        const PlayerRecord& ann = world->store.PlayerList[1];
        // The later record's password, skill and experience are ignored, and StartDate and
        // HostName stay as the roster had them.
        EXPECT_EQ(ann[PlayerField::Password], "newpass");
        EXPECT_EQ(ann[PlayerField::Skill], "Expert");
        EXPECT_EQ(ann[PlayerField::Experience], c.experience);
        EXPECT_EQ(ann[PlayerField::StartDate], "1/1/2026");
        EXPECT_EQ(ann[PlayerField::HostName], "Box777");
    }
}

TEST(ExchangeCommitGameTest, NoReceivedFileChangesTheEntryOfAPlayerOfThisComputer) {
    auto world = EmptyWorld();
    // Hal's home host is ThisHost, so he is a player of this computer.
    AddPlayer(world->store, {"Hal", ThisHost, PlayerStatus::Active, "secret", "Good", "Newbie"});
    GameSpec game = At("Hal", "11", ThisHost);
    game.completed = "no"; // no ranking pass, which would set his experience
    const PlayerRecord before = world->store.PlayerList[1];
    // The game itself is still taken; only his roster entry is left alone.
    EXPECT_EQ(Commit(*world, GameLoad({game})).Prompt, Added("1 out of 1"));
    EXPECT_EQ(world->store.PlayerList[1].fields, before.fields);
    EXPECT_EQ(world->store.GameCount, 1);
}

TEST(ExchangeCommitGameTest, PassedOverRecordsLeaveTheRosterAndStatisticsAlone) {
    auto world = KnownWorld();
    // Choosing Ann passes over Bob and Cy, so neither gets a roster entry or a statistics record;
    // Ann's fold makes the only statistics record.
    Commit(*world, GameLoad({At("Bob", "1", "888"), At("Ann", "11"), At("Cy", "1", "888")}), "Ann");
    EXPECT_EQ(RosterColumn(world->store, PlayerField::Name),
              (std::vector<std::string>{"Ann", "Rex", "Tia", "Olga"}));
    ASSERT_EQ(world->store.StatsCount, 1);
    EXPECT_EQ(world->store.StatsRecords[1][StatsField::Player], "Ann");
}

TEST(ExchangeCommitGameTest, EveryStoredGameIsRankedByTotalAfterACommitThatAdded) {
    auto world = KnownWorld();
    // A stale rank on a stored game, which the final ranking must overwrite.
    world->store.GameRecords[1][GameField::RankAtTime] = "77";
    GameSpec high = At("Ann", "11");
    high.total = "300";
    high.rank = "9";
    GameSpec low = At("Bob", "1", "888");
    low.total = "100";
    Commit(*world, GameLoad({high, low}));
    // Totals 200, 200, 300 and 100 rank as 2, 2, 1 and 4: equal totals share a rank, and the next
    // rank skips one.
    EXPECT_EQ(Column(world->store, GameField::RankAtTime), (std::vector<std::string>{"2", "2", "1", "4"}));
    // The fold took the received rank, before the games were ranked again.
    EXPECT_EQ(world->store.StatsRecords[1][StatsField::ORnkSum], "9");
}

TEST(ExchangeCommitGameTest, ProgressShowsFromAHundredReceivedRecordsAsTheWholePercentageGrows) {
    // Below 100 records, nothing is shown and no caption is given. From 100 records on, the
    // progress is shown once and a caption comes at each new whole percent, so there are 100
    // captions even for 250 records.
    struct Case {
        int records;
        std::vector<std::string> captions; // the first, the second and the last
        std::size_t count;
    } cases[] = {{99, {}, 0},
                 {100, {"Loading - 1%", "Loading - 2%", "Loading - 100%"}, 100},
                 {250, {"Loading - 1%", "Loading - 2%", "Loading - 100%"}, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.records);
        auto world = KnownWorld();
        std::vector<GameSpec> games;
        for (int g = 0; g < c.records; ++g)
            games.push_back(At(g % 2 ? "Ann" : "Bob", std::to_string(100 + g), g % 2 ? "777" : "888"));
        int shown = 0;
        std::vector<std::string> captions;
        ExchangeProgress progress{[&] { ++shown; },
                                  [&](const std::string& caption) { captions.push_back(caption); }};
        // Bob's games are passed over: their progress steps run all the same.
        CommitLoadedRecords(*world, GameLoad(games), "Ann", progress);
        // The show callback runs once, and only for 100 records or more.
        EXPECT_EQ(shown, c.records >= 100 ? 1 : 0);
        ASSERT_EQ(captions.size(), c.count);
        if (c.count) {
            EXPECT_EQ((std::vector<std::string>{captions[0], captions[1], captions.back()}), c.captions);
        }
    }
}

// Records turned away get no progress step: the caption does not reach 100 when the last are.
TEST(ExchangeCommitGameTest, RecordsTurnedAwayTakeNoProgressStep) {
    auto world = KnownWorld();
    std::vector<GameSpec> games;
    // 98 of Ann's games are followed by two of Tia's, who is transient; 98 steps out of 100 leave
    // the last caption at 98%.
    for (int g = 0; g < 100; ++g)
        games.push_back(g < 98 ? At("Ann", std::to_string(100 + g)) : At("Tia", std::to_string(g)));
    std::vector<std::string> captions;
    CommitLoadedRecords(*world, GameLoad(games), EverybodyChoice,
                        {[] {}, [&](const std::string& caption) { captions.push_back(caption); }});
    ASSERT_FALSE(captions.empty());
    EXPECT_EQ(captions.back(), "Loading - 98%");
}

// The appends are decided first: one that would pass a table's capacity changes nothing at all.
TEST(ExchangeCommitGameTest, ACommitThatWouldPassATablesCapacityChangesNothing) {
    // The prompt names the limits: 9999 games, 9999 statistics records and 999 players.
    const std::string noRoom = "No records were added! There is no room for them (9999 game records, 9999 "
                               "statistics records, 999 players).";
    struct Case {
        const char* name;
        int games, players, stats; // filled to these counts besides Ann
        std::vector<GameSpec> received;
        bool fits;
    } cases[] = {
        {"one game too many", 9998, 0, 0, {At("Ann", "1"), At("Ann", "2")}, false},
        {"the last game slot", 9998, 0, 0, {At("Ann", "1")}, true},
        {"a duplicate takes no slot", 9998, 0, 0, {At("Ann", "P0"), At("Ann", "1")}, true},
        {"one player too many", 0, 998, 0, {At("Bob", "1", "888")}, false},
        {"a known player needs no entry", 0, 998, 0, {At("Ann", "1")}, true},
        {"a player without statistics and the table full", 0, 0, 9998, {At("Ann", "1")}, false},
        {"a player with statistics and the table full", 0, 0, 9998, {At("P1", "1")}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto world = EmptyWorld();
        RecordStore& store = world->store;
        AddPlayer(store, {"Ann"});
        // 998 more players besides Ann bring the roster to its 999, so a new player such as Bob
        // has no room.
        for (int p = 1; p <= c.players; ++p)
            AddPlayer(store, {"P" + std::to_string(p)});
        // 9998 stored games of Ann's, started "P0" and up, leave one free slot of 9999; At("Ann",
        // "P0") repeats the first of them.
        for (int g = 0; g < c.games; ++g)
            AddGame(store, At("Ann", "P" + std::to_string(g)));
        // When filled, this adds c.stats + 1 records, P1 to P9999, which fills the table. None of
        // them is Ann's, so her game would need a new record; P1 already has one and gets a roster
        // entry next.
        for (int s = 1; s <= c.stats + (c.stats ? 1 : 0); ++s)
            AddStats(store, StatsOf("P" + std::to_string(s)));
        if (c.stats)
            AddPlayer(store, {"P1"});
        world->GameToFold = store.GameCount;
        const auto before = std::make_unique<World>(*world);
        const CommitReport report = Commit(*world, GameLoad(c.received));
        // A commit that fits is only checked for having added.
        if (c.fits) {
            EXPECT_TRUE(report.Added);
            continue;
        }
        EXPECT_FALSE(report.Added);
        EXPECT_EQ(report.Title, "NO RECORDS ADDED!");
        EXPECT_EQ(report.Prompt, noRoom);
        // When the appends would not fit, the world must match the copy taken before in every
        // slot.
        ExpectSameWorld(*before, *world);
    }
}

TEST(ExchangeCommitGameTest, AFileOfAnotherKindCommitsNothing) {
    auto world = KnownWorld();
    const auto before = std::make_unique<World>(*world);
    LoadedRecords loaded = GameLoad({At("Ann", "11")});
    // With a kind text that is not ExchangeKind::Game, the commit gives an empty title and changes
    // nothing.
    loaded.Kind = "game";
    const CommitReport report = Commit(*world, loaded);
    EXPECT_TRUE(report.Title.empty());
    ExpectSameWorld(*before, *world);
}

} // namespace
} // namespace mk::test
