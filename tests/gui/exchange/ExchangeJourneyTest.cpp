// Records travelling between two computers through their exchange screens: one saves everybody's
// games to the floppy, the other loads and commits them; that one saves everybody's statistics to a
// chosen file, the first loads and commits them; both then save every data file and start again.

#include <gtest/gtest.h>
#include <memory>
#include <set>

#include "ExchangeFixture.h"
#include "core/records/GameFiles.h"
#include "core/records/SaveEveryFile.h"
#include "core/stats/StatisticsEngine.h"
#include "core/stats/StatsFold.h"
#include "core/util/Text.h"
#include "gui/app/Startup.h"
#include "reference/LiteralGameRecords.h"
#include "reference/LiteralRanking.h"

namespace mk {
namespace {

using test::Messages;
using test::WriteGame;

// Every record as a fresh start leaves it, the data files in the folder.
void FreshRecords(RecordStore& store, const std::string& folder) {
    // Restarted reuses this function before loading, so a restarted world starts from the same
    // initialised tables as a new installation.
    SetDataPaths(store, folder);
    InitVitals(store);
    InitMemorySettings(store);
    InitPlayerList(store);
    InitGameRecords(store);
    InitStatsRecords(store);
}

// One computer: its own data folder, records and screens.
struct Installation {
    // Each installation gets fresh tables in its own folder and its own host number and name, so
    // records from the other computer are foreign to it.
    Installation(const std::string& folder, const std::string& host, const std::string& hostName) {
        RecordStore& store = world.store;
        FreshRecords(store, folder);
        store.Vitals[VitalsField::HostNumber] = host;
        store.Vitals[VitalsField::HostName] = hostName;
        // This gives the installation's Screens the application's forms, so openOn can show
        // frmUpDownOthers for this computer.
        RegisterAppScreens(screens);
    }

    void addPlayer(const std::string& name, const std::string& status, const std::string& homeHost,
                   const std::string& password, const std::string& skill) {
        PlayerRecord& entry = world.store.PlayerList[++world.store.PlayerCount];
        entry[PlayerField::Name] = name;
        entry[PlayerField::HomeHost] = homeHost;
        // The host name follows the home host: "1111" gives "Alpha" and any other value gives
        // "Beta".
        entry[PlayerField::HostName] = homeHost == "1111" ? "Alpha" : "Beta";
        entry[PlayerField::Status] = status;
        entry[PlayerField::StartDate] = "1/2/2026";
        entry[PlayerField::Experience] = "Newbie";
        entry[PlayerField::Skill] = skill;
        entry[PlayerField::Password] = password;
    }
    // A game recorded here and folded into the statistics as the program folds it.
    void recordGame(const GameRecord& game) {
        world.store.GameRecords[++world.store.GameCount] = game;
        // GameToFold names the record just appended, which UpdateStatistics then folds into the
        // statistics.
        world.GameToFold = world.store.GameCount;
        UpdateStatistics(world, "UPDOWNOTHERS");
    }

    World world;
    // Declared after world, so world is constructed first and Screens receives a finished World.
    Screens screens{world};
};

// Linear search from entry 1 that returns the first entry whose name matches, or nullptr if no
// entry matches.
const PlayerRecord* Entry(const RecordStore& store, const std::string& name) {
    for (int p = 1; p <= store.PlayerCount; ++p)
        if (store.PlayerList[p][PlayerField::Name] == name)
            return &store.PlayerList[p];
    return nullptr;
}

// Returns the 1-based index of the player's statistics record, or 0 if there is none.
int StatsOf(const RecordStore& store, const std::string& name) {
    for (int s = 1; s <= store.StatsCount; ++s)
        if (store.StatsRecords[s][StatsField::Player] == name)
            return s;
    return 0;
}

// Two games count as the same when these six fields match, even if other fields, such as round
// scores, differ.
bool SameGame(const GameRecord& a, const GameRecord& b) {
    for (std::size_t f : {GameField::Player, GameField::HostNumber, GameField::Date, GameField::TimeStart,
                          GameField::TimeEnd, GameField::TotalPts})
        if (a[f] != b[f])
            return false;
    return true;
}

// The commit of A's games into B, record by record as this story has them: A's active players' games
// in A's order; Dee is known on B from another computer, and B holds Ann's first game already.
void LiteralGameCommit(World& b, const RecordStore& a) {
    RecordStore& store = b.store;
    // Duplicates are checked only against the records stored before the commit (s <= stored), so
    // games appended during this loop are never compared with each other.
    const int stored = store.GameCount;
    int last = stored;
    std::set<std::string> refreshed;
    for (int g = 1; g <= a.GameCount; ++g) {
        const GameRecord& game = a.GameRecords[g];
        const std::string& name = game[GameField::Player];
        // Dereferenced without a check, so every game's player must be in A's player list.
        const PlayerRecord& sender = *Entry(a, name);
        // Retired players (Rex) and Dee are skipped. A has Ann 11 games and Bob 4, which gives 15
        // candidates. Ann's first game is already on B, so 14 are added.
        if (sender[PlayerField::Status] != "ACTIVE" || name == "Dee")
            continue;
        bool duplicate = false;
        for (int s = 1; s <= stored; ++s)
            duplicate = duplicate || SameGame(store.GameRecords[s], game);
        if (duplicate)
            continue;
        store.GameRecords[++last] = game;
        // A player unknown on B is copied from A's entry and marked ACTIVE. A known player (Ann,
        // holding "old") gets A's password, skill and experience once, on their first added game.
        // The refreshed set stops these fields from being copied again for later games.
        if (!Entry(store, name)) {
            PlayerRecord& entry = store.PlayerList[++store.PlayerCount];
            for (std::size_t f :
                 {PlayerField::Name, PlayerField::HomeHost, PlayerField::HostName, PlayerField::StartDate})
                entry[f] = sender[f];
            entry[PlayerField::Status] = "ACTIVE";
            for (std::size_t f : {PlayerField::Password, PlayerField::Skill, PlayerField::Experience})
                entry[f] = sender[f];
            refreshed.insert(name);
        } else if (refreshed.insert(name).second) {
            PlayerRecord& entry = const_cast<PlayerRecord&>(*Entry(store, name));
            for (std::size_t f : {PlayerField::Password, PlayerField::Skill, PlayerField::Experience})
                entry[f] = sender[f];
        }
        // Each added game is folded on its own, and players are re-ranked whenever FoldGameRecord
        // reports true.
        b.GameToFold = last;
        if (FoldGameRecord(b))
            reference::LiteralRankPlayers(store);
    }
    // GameCount is set only after the loop, while GameToFold has tracked each appended index.
    store.GameCount = last;
    reference::LiteralRankGamesByTotal(store);
}

// The commit of B's statistics into A: every record taken but Dee's (another computer's number) and
// those of A's own players, which B holds from A's games.
void LiteralStatsCommit(RecordStore& store, const RecordStore& b) {
    // Resets the removal list, so the "Dee" entry that A held before the commit is dropped.
    store.RemovalCount = 0;
    for (int r = 1; r <= b.StatsCount; ++r) {
        const StatsRecord& received = b.StatsRecords[r];
        const std::string& name = received[StatsField::Player];
        // Skips Dee and every record carrying this computer's host number. Ann's and Bob's records
        // came from A's games, so only Cy's of the four is taken.
        if (name == "Dee" || received[StatsField::HostNumber] == store.Vitals[VitalsField::HostNumber])
            continue;
        const int local = StatsOf(store, name);
        // An existing record keeps its fields before OGComplete. A new record is cleared and then
        // gets every field from Player on.
        const int target = local ? local : ++store.StatsCount;
        if (!local)
            store.StatsRecords[target] = StatsRecord{};
        for (std::size_t f = local ? StatsField::OGComplete : StatsField::Player;
             f <= StatsRecord::FieldCount; ++f)
            if (f < StatsField::OSixPtsRnk || f > StatsField::OTotalPtsRnk)
                store.StatsRecords[target][f] = received[f];
        if (!local)
            FillBlankStatsFields(store, target);
        // Each taken record's player goes onto the removal list, which the next loop and
        // LiteralDeleteGameRecordsOfPlayers then use.
        store.RemovalNames[++store.RemovalCount] = name;
    }
    for (int n = 1; n <= store.RemovalCount; ++n) {
        const std::string& name = store.RemovalNames[n];
        // A known player becomes TRANSIENT. An unknown one gets a new TRANSIENT entry whose home
        // host is taken from their statistics record and whose QualityPts is "none".
        if (const PlayerRecord* known = Entry(store, name)) {
            const_cast<PlayerRecord&>(*known)[PlayerField::Status] = "TRANSIENT";
            continue;
        }
        PlayerRecord& entry = store.PlayerList[++store.PlayerCount];
        entry[PlayerField::Name] = name;
        entry[PlayerField::HomeHost] = store.StatsRecords[StatsOf(store, name)][StatsField::HostNumber];
        entry[PlayerField::Status] = "TRANSIENT";
        entry[PlayerField::QualityPts] = "none";
    }
    reference::LiteralRankPlayers(store);
    reference::LiteralDeleteGameRecordsOfPlayers(store);
}

template <class Table>
void ExpectSameRows(const Table& actual, const Table& expected, int count, const char* what) {
    int differences = 0;
    // Reports at most ten differing fields, stopping at the first row checked after the tenth
    // difference.
    for (int r = 1; r <= count && differences < 10; ++r)
        for (std::size_t f = 1; f <= actual[r].fields.size(); ++f)
            if (actual[r][f] != expected[r][f] && ++differences <= 10)
                ADD_FAILURE() << what << " " << r << " field " << f << ": \"" << actual[r][f]
                              << "\", expected \"" << expected[r][f] << "\"";
}

void ExpectSameTables(const RecordStore& actual, const RecordStore& expected) {
    // ASSERT returns on a count mismatch, so rows are compared only when both stores hold the same
    // number of them.
    ASSERT_EQ(actual.GameCount, expected.GameCount);
    ASSERT_EQ(actual.PlayerCount, expected.PlayerCount);
    ASSERT_EQ(actual.StatsCount, expected.StatsCount);
    ExpectSameRows(actual.GameRecords, expected.GameRecords, actual.GameCount, "game record");
    ExpectSameRows(actual.PlayerList, expected.PlayerList, actual.PlayerCount, "player");
    ExpectSameRows(actual.StatsRecords, expected.StatsRecords, actual.StatsCount, "statistics record");
    EXPECT_EQ(actual.Memory.fields, expected.Memory.fields);
    EXPECT_EQ(actual.Vitals.fields, expected.Vitals.fields);
}

// The store as the next start loads it from the installation's data folder.
std::unique_ptr<World> Restarted(const std::string& folder) {
    auto world = std::make_unique<World>();
    FreshRecords(world->store, folder);
    // Reads every data file from the folder that FreshRecords pointed the store at.
    test::LoadEveryFileWhole(*world);
    return world;
}

class ExchangeJourneyTest : public test::ExchangeTest {
  protected:
    std::string folderOf(const char* computer) const { return homeFile(computer) + "/"; }
    frmUpDownOthers& openOn(Installation& computer) {
        // Sets the fixture's screen, so control, click and close act on this computer's screen.
        screen = &computer.screens.show<frmUpDownOthers>();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(screen));
        return *screen;
    }
    void commitEverybody() {
        // The last entry must be "<Everybody>". Messages are cleared first so that only the
        // commit's message is counted.
        choose(list(0), list(0)->count() - 1);
        ASSERT_EQ(list(0)->currentText(), "<Everybody>");
        Messages().clear();
        click("lblCommit");
    }
};

TEST_F(ExchangeJourneyTest, RecordsTravelBetweenTwoComputersAndSurviveARestart) {
    Installation a(folderOf("A"), "1111", "Alpha");
    Installation b(folderOf("B"), "2222", "Beta");
    a.addPlayer("Ann", "ACTIVE", "1111", "pw1", "Decent");
    a.addPlayer("Bob", "ACTIVE", "1111", "pw2", "");
    a.addPlayer("Rex", "RETIRED", "1111", "pw3", "");
    a.addPlayer("Dee", "ACTIVE", "1111", "pw4", "");
    // A retire action left its player on the removal list; a statistics commit starts afresh.
    a.world.store.RemovalNames[1] = "Dee";
    a.world.store.RemovalCount = 1;
    b.addPlayer("Cy", "ACTIVE", "2222", "cy", "");
    b.addPlayer("Dee", "ACTIVE", "2222", "dee", "");
    // Ann is known on B with an outdated password, which the games commit must replace with "pw1".
    b.addPlayer("Ann", "ACTIVE", "1111", "old", ""); // from an earlier exchange

    GameRecord game;
    for (int round = 0; round < 11; ++round) {
        // Gives 11 distinct start times: round 3 gives "13:00:00" and round 10 gives "10:01:00".
        const std::string start =
            "1" + std::to_string(round % 10) + ":0" + std::to_string(round / 10) + ":00";
        WriteGame(game, "Ann", "1111", 180 + 13 * round, start);
        a.recordGame(game);
        // B records Ann's first game itself, so the commit skips that game as a duplicate.
        if (round == 0)
            b.recordGame(game);
        if (round < 4) {
            // Bob's totals are 300, 293, 286 and 279, and the round-2 game is left unfinished.
            WriteGame(game, "Bob", "1111", 300 - 7 * round, start, round != 2);
            a.recordGame(game);
        }
        if (round < 2) {
            WriteGame(game, "Rex", "1111", 222, start);
            a.recordGame(game);
            WriteGame(game, "Dee", "1111", 199 + round, start);
            a.recordGame(game);
        }
    }
    for (int round = 0; round < 10; ++round) {
        WriteGame(game, "Cy", "2222", 210 + 5 * round, "09:" + std::to_string(10 + round) + ":00");
        b.recordGame(game);
    }
    // Dee's own game on B carries host 2222, which differs from A's Dee.
    WriteGame(game, "Dee", "2222", 240, "09:30:00");
    b.recordGame(game);
    // Creates the floppy folder so that saving to the floppy has somewhere to write.
    insertFloppy();

    // A saves everybody's games to the floppy.
    openOn(a);
    click("lblSave_0");
    EXPECT_EQ(shown(), (std::vector<std::string>{"Record Saved!"}));
    close();

    // B loads the floppy and commits everybody's games.
    World expectedB = b.world;
    LiteralGameCommit(expectedB, a.world.store);
    openOn(b);
    click("lblLoad_0");
    EXPECT_EQ(entries(list(0)), (std::vector<std::string>{"Ann", "Bob", "Dee", "<Everybody>"}));
    commitEverybody();
    ASSERT_EQ(Messages().shown.size(), 1u);
    EXPECT_EQ(Messages().last().title, "RECORDS SUCCESSFULLY ADDED!");
    EXPECT_EQ(Messages().last().icon, MsgIcon::Information);
    // 15 is Ann's 11 games plus Bob's 4, and 14 remain after dropping Ann's duplicate first game.
    // Dee is reported apart from these.
    EXPECT_EQ(Messages().last().text,
              "14 out of 15 record(s) were added to the game file!" + NewLines(2) +
                  " Player Integrity Violation or TRANSIENT error has occurred for the following player(s): "
                  "Dee." +
                  NewLines(1) + "Therefore game records for those/this player(s) will not be added!");
    ExpectSameTables(b.world.store, expectedB.store);
    // The last added game is the one left to fold.
    EXPECT_EQ(b.world.GameToFold, b.world.store.GameCount);

    // B saves everybody's statistics to a file of its choice.
    Messages().clear();
    click(saveOption(2));
    // The save dialog's answer is scripted before the click that opens it.
    choosePath(homeFile("b-stats.txt"));
    click("lblSave_1");
    EXPECT_EQ(shown(), (std::vector<std::string>{"Record Saved!"}));
    close();

    // A loads that file and commits everybody's statistics.
    World expectedA = a.world;
    LiteralStatsCommit(expectedA.store, b.world.store);
    openOn(a);
    choosePath(homeFile("b-stats.txt"));
    click("lblLoad_1");
    // Only Cy's record is taken. Ann and Bob carry A's host number and Dee is refused, which gives
    // "1 out of 4".
    EXPECT_EQ(entries(list(0)), (std::vector<std::string>{"Ann", "Cy", "Dee", "Bob", "<Everybody>"}));
    commitEverybody();
    ASSERT_EQ(Messages().shown.size(), 1u);
    EXPECT_EQ(Messages().last().title, "RECORDS SUCCESSFULLY ADDED!");
    EXPECT_EQ(Messages().last().text,
              "1 out of 4 record(s) were added/updated to the statistics file!" + NewLines(2) +
                  " Player Integrity Violation has occurred for the following player(s): Ann, Dee, Bob." +
                  NewLines(1) + "Therefore statistics records for those/this player(s) will not be added!");
    ExpectSameTables(a.world.store, expectedA.store);
    close();

    // Both save every data file and start again.
    for (Installation* computer : {&a, &b}) {
        RecordStore& store = computer->world.store;
        // Every file is written before the restart reads the folder back.
        ASSERT_TRUE(SaveEveryFile(store, computer->world.GameProgress).Written());
        const std::unique_ptr<World> again = Restarted(store.InstallFolder);
        ExpectSameTables(again->store, store);
    }
}

} // namespace
} // namespace mk
