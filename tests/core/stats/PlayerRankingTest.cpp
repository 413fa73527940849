// Ranking the qualified players and setting experience levels.

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "StatsWorld.h"
#include "core/platform/RunTimeError.h"
#include "core/stats/StatisticsEngine.h"
#include "reference/LiteralRanking.h"

namespace mk {
namespace {

using namespace test;
using namespace StatsField;

void Rank(World& world) {
    UpdateStatistics(world, "JUST-RANK");
}

std::vector<std::string> RankColumn(const RecordStore& store, std::size_t field) {
    std::vector<std::string> ranks;
    for (int i = 1; i <= store.StatsCount; ++i)
        ranks.push_back(store.StatsRecords[i][field]);
    return ranks;
}

// Each case: records in order with their completed games and the field's value; the ranks expected.
TEST(PlayerRankingTest, RanksQualifiedRecordsBestFirstWithTiesByRecordNumber) {
    struct Case {
        const char* name;
        std::size_t field, rank;
        std::vector<std::pair<std::string, std::string>> gamesAndValues;
        std::vector<std::string> expected;
    } cases[] = {
        {"ties", OPointAvg, OPointAvgRnk, {{"10", "250"}, {"10", "260"}, {"10", "250"}}, {"2", "1", "3"}},
        {"nine games",
         OPointAvg,
         OPointAvgRnk,
         {{"9", "300"}, {"10", "200"}, {"11", "100"}},
         {"-", "1", "2"}},
        {"zero and blank",
         OSixPtsAvg,
         OSixPtsRnk,
         {{"10", "0"}, {"10", " "}, {"10", "-2"}, {"10", "0.5"}},
         {"-", "-", "-", "1"}},
        {"average rank",
         ORnkAvg,
         ORnk,
         {{"10", "0"}, {"10", "2.5"}, {"10", "1.5"}, {"10", "9999"}, {"10", "10000"}},
         {"-", "2", "1", "-", "-"}},
        {"games", CGames, CGamesRnk, {{"10", "0"}, {"10", "4"}, {"12", "7"}}, {"-", "2", "1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto world = NewWorld();
        for (const auto& [games, value] : c.gamesAndValues)
            AddStats(world->store, "P", {{OGComplete, games}, {c.field, value}, {c.rank, "-"}});
        Rank(*world);
        EXPECT_EQ(RankColumn(world->store, c.rank), c.expected);
    }
}

TEST(PlayerRankingTest, RanksWinRatiosAsTheirStoredTextReadsAndOnlyWithWinsAndGames) {
    auto world = NewWorld();
    const std::pair<const char*, const char*> winsAndGames[] = {
        {"3", "4"}, {"1", "2"}, {"3", "4"}, {"", "4"},    {"0", "4"},
        {"2", "0"}, {"1", "3"}, {"2", "6"}, {"0.7", "3"}, {"7", "30"}};
    for (const auto& [wins, games] : winsAndGames)
        AddStats(world->store, "P", {{OGComplete, "10"}, {CRecWins, wins}, {CGames, games}, {CRecRank, "-"}});
    Rank(*world);
    // 1/3 and 2/6 are written as the same text, so they tie and the earlier record goes first; so do
    // 0.7/3 and 7/30, although the division gives 7/30 the greater value before it is written.
    EXPECT_EQ(RankColumn(world->store, CRecRank),
              (std::vector<std::string>{"1", "3", "2", "-", "-", "-", "4", "5", "6", "7"}));
}

TEST(PlayerRankingTest, ARecordWithoutCompetitionGamesKeepsItsCompetitionRanks) {
    auto world = NewWorld();
    AddStats(world->store, "P",
             {{OGComplete, "12"},
              {OPointAvg, "200"},
              {CGamesRnk, "4"},
              {CPointAvgRnk, "5"},
              {CHighScoreRnk, "6"},
              {CRecRank, "7"},
              {CRecWins, "3"}});
    Rank(*world);
    ExpectFields(
        world->store.StatsRecords[1],
        {{OPointAvgRnk, "1"}, {CGamesRnk, "4"}, {CPointAvgRnk, "5"}, {CHighScoreRnk, "6"}, {CRecRank, "7"}});
}

TEST(PlayerRankingTest, RanksAreNeverClearedAndTheTotalLineIsNeverRanked) {
    auto world = NewWorld();
    StatsRecord& first =
        AddStats(world->store, "A", {{OGComplete, "10"}, {OSixPtsAvg, "3"}, {OTotalPtsAvg, "250"}});
    StatsRecord& second =
        AddStats(world->store, "B", {{OGComplete, "10"}, {OSixPtsAvg, "4"}, {OTotalPtsRnk, "9"}});
    Rank(*world);
    EXPECT_EQ(first[OSixPtsRnk], "2");
    EXPECT_EQ(second[OSixPtsRnk], "1");
    second[OSixPtsAvg] = "0";
    Rank(*world);
    EXPECT_EQ(first[OSixPtsRnk], "1");
    EXPECT_EQ(second[OSixPtsRnk], "1");
    EXPECT_EQ(first[OTotalPtsRnk], "0");
    EXPECT_EQ(second[OTotalPtsRnk], "9");
}

TEST(PlayerRankingTest, ExperienceFollowsCompletedGamesForEveryRosterEntryWithARecord) {
    struct Case {
        const char *games, *level;
    } cases[] = {{"0", "Newbie"},          {"49", "Newbie"},         {"50", "Played alittle"},
                 {"99", "Played alittle"}, {"100", "Been Around"},   {"199.5", "Been Around"},
                 {"200", "Knowledgeable"}, {"499", "Knowledgeable"}, {"500", "Veteran"},
                 {"999", "Veteran"},       {"1000", "Senior"},       {"12000", "Senior"}};
    auto world = NewWorld();
    RecordStore& store = world->store;
    const char* statuses[] = {"ACTIVE", "RETIRED", "TRANSIENT"};
    int number = 0;
    for (const auto& c : cases) {
        const std::string name = "P" + std::to_string(++number);
        AddStats(store, name, {{OGComplete, c.games}});
        PlayerRecord& player = store.PlayerList[++store.PlayerCount];
        player[PlayerField::Name] = name;
        player[PlayerField::Status] = statuses[number % 3];
        player[PlayerField::Experience] = "old";
    }
    store.PlayerList[++store.PlayerCount][PlayerField::Name] = "NoRecord";
    store.PlayerList[store.PlayerCount][PlayerField::Experience] = "old";
    Rank(*world);
    for (int i = 0; i < number; ++i)
        EXPECT_EQ(store.PlayerList[i + 1][PlayerField::Experience], cases[i].level) << cases[i].games;
    EXPECT_EQ(store.PlayerList[store.PlayerCount][PlayerField::Experience], "old");

    // When two records carry the name, the last one decides.
    AddStats(store, "P1", {{OGComplete, "60"}});
    Rank(*world);
    EXPECT_EQ(store.PlayerList[1][PlayerField::Experience], "Played alittle");
}

TEST(PlayerRankingTest, AnEmptyTableRanksNobodyAndSetsNoLevel) {
    auto world = NewWorld();
    RecordStore& store = world->store;
    AddStats(store, "Ann", {{OGComplete, "60"}, {OPointAvg, "200"}}); // past the count once it is 0
    store.StatsCount = 0;
    store.PlayerList[1][PlayerField::Name] = "Ann";
    store.PlayerList[1][PlayerField::Experience] = "Newbie";
    store.PlayerCount = 1;
    Rank(*world);
    EXPECT_EQ(store.PlayerList[1][PlayerField::Experience], "Newbie");
    EXPECT_EQ(store.StatsRecords[1][OPointAvgRnk], "0");
}

TEST(PlayerRankingTest, RanksEveryRecordOfATableOfMoreThan999) {
    auto world = NewWorld();
    RecordStore& store = world->store;
    for (int i = 1; i <= 1500; ++i)
        AddStats(store, "P" + std::to_string(i),
                 {{OGComplete, i % 250 ? "3" : "10"}, {OHighScore, std::to_string(i)}});
    Rank(*world);
    EXPECT_EQ(store.StatsRecords[1500][OHighScoreRnk], "1");
    EXPECT_EQ(store.StatsRecords[1000][OHighScoreRnk], "3");
    EXPECT_EQ(store.StatsRecords[250][OHighScoreRnk], "6");
    EXPECT_EQ(store.StatsRecords[1499][OHighScoreRnk], "0");
}

// A compared value that is no number is an error of the data: the pass stops as a run-time error for
// the caller's error exit, before any rank or level is written.
TEST(PlayerRankingTest, AComparedValueThatIsNoNumberStopsThePassBeforeAnythingChanges) {
    struct Case {
        std::size_t field;
        const char* value;
        const char* games;
        bool error;
    } cases[] = {{OPointAvg, "2x", "10", true},  {CRecWins, "many", "10", true},
                 {OGComplete, "ten", "", true},  {ORnkAvg, "abc", "9", false},
                 {CRecWins, "many", "9", false}, {OSixPtsAvg, "  ", "10", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        auto world = NewWorld();
        RecordStore& store = world->store;
        AddStats(store, "A", {{OGComplete, "10"}, {OPointAvg, "100"}, {CGames, "2"}});
        AddStats(store, "B", {{OGComplete, c.games}, {OPointAvg, "200"}, {CGames, "2"}, {c.field, c.value}});
        store.PlayerList[1][PlayerField::Name] = "A";
        store.PlayerCount = 1;
        if (!c.error) {
            EXPECT_NO_THROW(Rank(*world));
            continue;
        }
        EXPECT_THROW(Rank(*world), RunTimeError);
        EXPECT_EQ(store.StatsRecords[1][OPointAvgRnk], "0");
        EXPECT_EQ(store.PlayerList[1][PlayerField::Experience], "");
    }
}

// Generated tables: values drawn from small pools so that ties, zeros, blanks, unqualified records and
// the limits of the average rank are common; records past the count look qualified but must not be
// touched; now and then a value is no number.
class TableGenerator {
  public:
    explicit TableGenerator(unsigned seed) : random_(seed) {}

    void Fill(RecordStore& store, int count, int qualifiedPercent, int badPercent) {
        for (int i = 1; i <= count + 5; ++i) {
            StatsRecord& stats = store.StatsRecords[i];
            stats[Player] = Pick(Names);
            const bool qualified = Percent(qualifiedPercent) || i > count;
            stats[OGComplete] = Pick(qualified ? QualifiedGames : UnqualifiedGames);
            for (std::size_t field = OGCanceled; field <= CRecRank; ++field)
                stats[field] = Pick(Values);
            stats[CRecWins] = Pick(Wins);
            stats[CGames] = Pick(Games);
            for (const auto& field : {OPointAvgRnk, ORnk, CRecRank, OSixPtsRnk, OTotalPtsRnk})
                stats[field] = Pick(OldRanks);
            if (Percent(badPercent))
                stats[1 + random_() % StatsRecord::FieldCount] = "n/a";
        }
        store.StatsCount = count;
        store.PlayerCount = static_cast<int>(random_() % 10);
        for (int p = 1; p <= store.PlayerCount + 2; ++p) {
            store.PlayerList[p][PlayerField::Name] = Pick({"A", "B", "C", "G", "a", "A "});
            store.PlayerList[p][PlayerField::Experience] = "old";
        }
    }

    // A few fields of a few records change, as a fold, an import or an edit would change them, and
    // now and then the count moves by one (within the records that Fill made).
    void Change(RecordStore& store, int filled) {
        for (int changes = 1 + static_cast<int>(random_() % 3); changes > 0; --changes) {
            StatsRecord& stats =
                store.StatsRecords[1 + static_cast<int>(random_() % static_cast<unsigned>(filled))];
            switch (random_() % 6) {
            case 0:
                stats[Player] = Pick(Names);
                break;
            case 1:
                stats[OGComplete] = Pick(Percent(50) ? QualifiedGames : UnqualifiedGames);
                break;
            case 2:
                stats[CRecWins] = Pick(Wins);
                break;
            case 3:
                stats[CGames] = Pick(Games);
                break;
            case 4:
                stats[Pick({OPointAvgRnk, ORnk, CRecRank})] = Pick(OldRanks);
                break;
            default:
                stats[Pick({OPointAvg, ORnkAvg, OSixPtsAvg, OHighScore, SGames})] = Pick(Values);
                break;
            }
        }
        if (Percent(10))
            store.StatsCount = std::clamp(store.StatsCount + (Percent(50) ? 1 : -1), 0, filled);
    }

  private:
    using Pool = std::initializer_list<const char*>;
    static constexpr Pool Names{"A", "B", "C", "D", "E", "F", "a", "A "};
    static constexpr Pool QualifiedGames{"10", "10", "11", " 12 ", "50", "100", "200", "500", "1000"};
    static constexpr Pool UnqualifiedGames{"0", "5", "9"};
    static constexpr Pool Values{"0",   "",       "  ",   "1",     "12", "12",  "12.5", "50.3333333333333",
                                 "250", "9998.5", "9999", "10000", "-3", " 7 ", "0.1"};
    // 0.7 of 3 and 7 of 30 divide into different values that are stored as the same text.
    static constexpr Pool Wins{"", " ", "0", "1", "3", "3", "2", "7", "0.7"};
    static constexpr Pool Games{"0", "", "1", "2", "4", "4", "6", "3", "30"};
    static constexpr Pool OldRanks{"0", "3", "old", "03", "3 ", "10000"};

    bool Percent(int percent) { return static_cast<int>(random_() % 100) < percent; }
    template <class T> T Pick(std::initializer_list<T> pool) {
        return *(pool.begin() + random_() % pool.size());
    }
    std::mt19937 random_;
};

void ExpectSameTables(const RecordStore& engine, const RecordStore& literal, int count) {
    for (int i = 1; i <= count + 5; ++i)
        for (std::size_t field = 1; field <= StatsRecord::FieldCount; ++field)
            ASSERT_EQ(engine.StatsRecords[i][field], literal.StatsRecords[i][field])
                << "record " << i << " field " << field;
    for (int p = 1; p <= engine.PlayerCount + 2; ++p)
        ASSERT_EQ(engine.PlayerList[p].fields, literal.PlayerList[p].fields) << "player " << p;
}

// Ranks the generated table both ways and compares every field; a table with a value that is no
// number must fail both ways, with nothing changed by the engine.
void CompareWithLiteral(World& engine, RecordStore& literal, int count) {
    literal.StatsCount = engine.store.StatsCount;
    literal.PlayerCount = engine.store.PlayerCount;
    for (int i = 1; i <= count + 5; ++i)
        literal.StatsRecords[i] = engine.store.StatsRecords[i];
    for (int p = 1; p <= engine.store.PlayerCount + 2; ++p)
        literal.PlayerList[p] = engine.store.PlayerList[p];
    bool literalFailed = false;
    try {
        reference::LiteralRankPlayers(literal);
    } catch (const RunTimeError&) {
        literalFailed = true;
    }
    bool engineFailed = false;
    try {
        Rank(engine);
    } catch (const RunTimeError&) {
        engineFailed = true;
    }
    ASSERT_EQ(engineFailed, literalFailed);
    ExpectSameTables(engine.store, literal, count);
}

TEST(PlayerRankingTest, GivesExactlyTheRanksAndLevelsOfAPassPerRankOnGeneratedTables) {
    auto engine = NewWorld();
    auto literal = std::make_unique<RecordStore>();
    TableGenerator generator(11);
    for (int table = 0; table < 300; ++table) {
        SCOPED_TRACE(table);
        const int count = table % 50 == 0 ? 0 : 1 + table % 90;
        generator.Fill(engine->store, count, table % 3 == 0 ? 90 : 60, table % 4 == 0 ? 3 : 0);
        CompareWithLiteral(*engine, *literal, count);
        if (HasFatalFailure())
            return;
    }
}

TEST(PlayerRankingTest, GivesExactlyTheRanksOfAPassPerRankOnATableOfMoreThan999) {
    auto engine = NewWorld();
    auto literal = std::make_unique<RecordStore>();
    TableGenerator generator(12);
    generator.Fill(engine->store, 1100, 6, 0);
    CompareWithLiteral(*engine, *literal, 1100);
}

// The standings kept from one ranking to the next must follow every change made in between. Every
// spoilEvery steps, values that are no number in two far-apart records stop a ranking with nothing
// changed, and the next one starts afresh.
void CompareAfterEachSmallChange(int count, int qualifiedPercent, unsigned seed, int steps, int spoilEvery) {
    auto engine = NewWorld();
    auto literal = std::make_unique<RecordStore>();
    TableGenerator generator(seed);
    generator.Fill(engine->store, count, qualifiedPercent, 0);
    for (int step = 0; step < steps; ++step) {
        SCOPED_TRACE(step);
        generator.Change(engine->store, count + 5);
        if (step % spoilEvery == 0) {
            auto& records = engine->store.StatsRecords;
            std::string& early = records[1 + step % count][step % 2 ? OGComplete : OPointAvg];
            std::string& late = records[count - step % count][OGComplete];
            const std::string keptEarly = early, keptLate = late;
            early = "n/a";
            late = "n/a";
            CompareWithLiteral(*engine, *literal, count);
            late = keptLate;
            early = keptEarly;
        }
        CompareWithLiteral(*engine, *literal, count);
        if (testing::Test::HasFatalFailure())
            return;
    }
}

TEST(PlayerRankingTest, GivesExactlyTheRanksOfAPassPerRankAfterEachSmallChange) {
    CompareAfterEachSmallChange(64, 70, 13, 300, 25);
}

// Above a thousand records the comparison with the table is shared out among threads.
TEST(PlayerRankingTest, GivesExactlyTheRanksOfAPassPerRankAfterEachSmallChangeOnALargeTable) {
    CompareAfterEachSmallChange(1050, 1, 14, 10, 5);
}

// What the engine keeps between rankings belongs to a world, not to its store: a copied world ranks
// its own tables as they are whatever the other world ranks meanwhile, and so does a world whose
// store is replaced whole (as a load or an undo would replace it) or that is itself assigned anew.
TEST(PlayerRankingTest, GivesExactlyTheRanksOfAPassPerRankInCopiedWorldsAndReplacedStores) {
    constexpr int Count = 64;
    auto original = NewWorld();
    auto literal = std::make_unique<RecordStore>();
    TableGenerator generator(15);
    generator.Fill(original->store, Count, 70, 0);
    CompareWithLiteral(*original, *literal, Count);
    auto copy = std::make_unique<World>(*original);
    for (int step = 0; step < 40; ++step) {
        SCOPED_TRACE(step);
        generator.Change(step % 3 ? copy->store : original->store, Count + 5);
        CompareWithLiteral(*copy, *literal, Count);
        CompareWithLiteral(*original, *literal, Count);
        if (HasFatalFailure())
            return;
    }
    auto other = NewWorld();
    generator.Fill(other->store, Count, 70, 0);
    original->store = other->store;
    CompareWithLiteral(*original, *literal, Count);
    generator.Change(other->store, Count + 5);
    *copy = *other;
    CompareWithLiteral(*copy, *literal, Count);
    CompareWithLiteral(*original, *literal, Count);
}

} // namespace
} // namespace mk
