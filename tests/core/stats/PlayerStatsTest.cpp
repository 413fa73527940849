#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "StatsWorld.h"
#include "core/stats/PlayerStats.h"
#include "reference/LiteralPlayerStats.h"

namespace mk {
namespace {

using namespace StatsField;
using test::AddStats;
using test::FieldValues;

// Every field that the screen or the skill evaluation reads holds a number: 20 completed games.
FieldValues Qualified(const std::string& games = "20") {
    FieldValues fields = {{OGComplete, games},
                          {OGCanceled, "5"},
                          {CGames, "19"},
                          {CRecWins, "12"},
                          {CRecLosses, "7"},
                          {OHighScore, "402"},
                          {ORnkAvg, "2.5"},
                          {OPointAvg, "251.456"},
                          {ORnk, "3"},
                          {SGames, "1"},
                          {OHighScoreDate, "3/14/2026"}};
    for (int line = 0; line < LineCount; ++line) {
        fields.push_back({Avg(line), "12.345"});
        fields.push_back({High(line), "30"});
        fields.push_back({Prb(line), "7"});
        fields.push_back({Rnk(line), "2"});
    }
    return fields;
}

void AddPlayer(RecordStore& store, const std::string& name, const std::string& qualityPts) {
    PlayerRecord& player = store.PlayerList[++store.PlayerCount];
    player[PlayerField::Name] = name;
    player[PlayerField::QualityPts] = qualityPts;
}

TEST(PlayerStats, TheQualityPlaceRanksPositivePointsByValueThenByRosterOrder) {
    RecordStore store;
    const std::pair<const char*, const char*> roster[] = {
        {"A", "90"}, {"B", "90"}, {"C", "50"}, {"D", "0"}, {"E", "none"}};
    for (const auto& [name, points] : roster)
        AddPlayer(store, name, points);
    const std::pair<const char*, const char*> places[] = {{"A", "1"}, {"B", "2"}, {"C", "3"},
                                                          {"D", "4"}, {"E", "4"}, {"nobody", "4"}};
    for (const auto& [name, place] : places)
        EXPECT_EQ(QualityPlace(store, name), place) << name;
    for (int i = 1; i <= 3; ++i)
        store.PlayerList[i][PlayerField::QualityPts] = i == 2 ? "none" : "0";
    for (const auto& [name, place] : places)
        EXPECT_EQ(QualityPlace(store, name), "5") << name; // nobody has points: the size of the roster
}

// The one pass gives the places of the pass per place, on rosters with ties, points that are no
// number, negative or fractional, names given twice, and full rosters.
TEST(PlayerStats, TheQualityPlaceEqualsTheLiteralPassesOnGeneratedRosters) {
    std::mt19937 random(11);
    const std::vector<std::string> points = {"0",   "none", "90", "90", "50",  "-3",
                                             "104", "12.5", " 7", "",   "abc", "1e2"};
    auto store = std::make_unique<RecordStore>(); // one store: a fresh one is large to make
    for (int round = 0; round < 300; ++round) {
        store->PlayerCount = 0;
        const int size = round % 50 == 0 ? PlayerCapacity : static_cast<int>(random() % 30);
        for (int i = 0; i < size; ++i)
            AddPlayer(*store, "P" + std::to_string(random() % (size + 1)), points[random() % points.size()]);
        for (int name = 0; name <= size + 1; name += size > 40 ? 97 : 1) {
            const std::string shown = "P" + std::to_string(name);
            ASSERT_EQ(QualityPlace(*store, shown), reference::LiteralQualityPlace(*store, shown))
                << "round " << round << ", " << shown;
        }
    }
}

TEST(PlayerStats, TheStandingFollowsTheRecordAndItsCompletedGames) {
    RecordStore store;
    AddStats(store, "Nine", Qualified("9"));
    AddStats(store, "Ten", Qualified("10"));
    AddStats(store, "Ten", Qualified("9")); // a later record of the same player counts for nothing
    const PlayerStatsBook book(store);
    EXPECT_EQ(ShowPlayerStats(store, book, "Nine").standing, PlayerStanding::FewGames);
    EXPECT_FALSE(ShowPlayerStats(store, book, "Nine").figures);
    EXPECT_EQ(ShowPlayerStats(store, book, "Ten").standing, PlayerStanding::Qualified);
    EXPECT_TRUE(ShowPlayerStats(store, book, "Ten").EvaluationOffered());
    EXPECT_EQ(ShowPlayerStats(store, book, "None").standing, PlayerStanding::NoRecord);
    EXPECT_FALSE(ShowPlayerStats(store, book, "None").roster);
    EXPECT_EQ(book.StatsRecordOf("Ten"), 2);
    EXPECT_EQ(book.CompletedTotal(), 28);
}

// The share of all completed games counts every record, the players with few games too; a record whose
// count is no number adds nothing.
TEST(PlayerStats, TheShareOfAllCompletedGamesAndTheHitRates) {
    RecordStore store;
    AddStats(store, "Ann", Qualified("10"));
    AddStats(store, "Bo", {{OGComplete, "5"}});
    AddStats(store, "Cy", {{OGComplete, "x"}});
    AddStats(store, "Di", {{OGComplete, "25"}});
    store.StatsRecords[1][Prb(Six)] = "7";
    store.StatsRecords[1][Prb(Five)] = "1.25"; // 12.5% shows 13%: halves away from zero
    const PlayerStatsView view = ShowPlayerStats(store, PlayerStatsBook(store), "Ann");
    ASSERT_TRUE(view.figures);
    EXPECT_EQ(view.figures->captions[PlayerCaption::lblPctTotal], "25%");
    EXPECT_EQ(view.figures->hits[HitsArray::lblLeftProb][6], "70%");
    EXPECT_EQ(view.figures->hits[HitsArray::lblLeftProb][5], "13%");
    EXPECT_EQ(view.figures->hits[HitsArray::lblLeftProb][0], "-");
    EXPECT_EQ(view.figures->captions[PlayerCaption::lblCreditability], "67%"); // 10 of 15
}

// A value that the screen or the skill evaluation reads as a number and that holds none is reported;
// the values shown as stored or through a pattern only are shown as they are.
TEST(PlayerStats, AValueThatIsNoNumberWhereANumberIsReadIsReported) {
    const std::pair<std::size_t, const char*> unreadable[] = {
        {OGComplete, "x"},      {OGCanceled, ""}, {CGames, "-"},         {CRecWins, "12a"},
        {OHighScore, "n/a"},    {High(Six), "x"}, {High(Chance), "x"},   {Avg(One), "x"},
        {Avg(FiveKind), "1,5"}, {Prb(Two), "x"},  {Prb(ThreeKind), "x"}, {OGCanceled, "-20"},
    };
    auto store = std::make_unique<RecordStore>();
    // Ann's record with one field changed, shown.
    auto shownWith = [&store](const std::string& games, std::size_t field, const std::string& text) {
        store->StatsCount = 0;
        AddStats(*store, "Ann", Qualified(games))[field] = text;
        return ShowPlayerStats(*store, PlayerStatsBook(*store), "Ann");
    };
    for (const auto& [field, text] : unreadable) {
        const PlayerStatsView view = shownWith("20", field, text);
        EXPECT_EQ(view.standing, PlayerStanding::NotANumber) << "field " << field << " \"" << text << '"';
        EXPECT_FALSE(view.figures);
        EXPECT_FALSE(view.EvaluationOffered());
    }
    const std::pair<std::size_t, const char*> shownAsTheyAre[] = {
        {ORnk, "x"},        {ORnkAvg, "x"},      {OPointAvgRnk, "x"}, {CGamesRnk, "x"},
        {Avg(LTotal), "x"}, {High(RTotal), "x"}, {Prb(Total), "x"},   {OHighScoreDate, "someday"}};
    for (const auto& [field, text] : shownAsTheyAre)
        EXPECT_EQ(shownWith("20", field, text).standing, PlayerStanding::Qualified) << "field " << field;
    // Below 10 games nothing but the count is read.
    EXPECT_EQ(shownWith("9", CGames, "x").standing, PlayerStanding::FewGames);
    EXPECT_EQ(NotANumberMessage("Ann"), "Statistics of Ann hold a value that is not a number.");
}

// Whatever the tables hold, the figures come out without a failure.
TEST(PlayerStats, AnyFieldTextGivesFigures) {
    std::mt19937 random(5);
    const std::vector<std::string> texts = {
        "0",        "10",         "-10", "",  "x",   "1e308", "1e-300",
        "0/0/0000", "12/31/2026", "5.5", " ", "inf", "nan",   "99999999999999999999",
        "\x01"};
    auto world = std::make_unique<World>();
    RecordStore& store = world->store;
    for (int round = 0; round < 300; ++round) {
        store.StatsCount = store.PlayerCount = 0;
        for (int j = 0; j < 3; ++j) {
            StatsRecord& stats = AddStats(store, "P" + std::to_string(j), Qualified());
            for (std::size_t field = OGComplete; field <= CRecRank; ++field)
                if (random() % 4 == 0)
                    stats[field] = texts[random() % texts.size()];
            AddPlayer(store, "P" + std::to_string(j), texts[random() % texts.size()]);
            store.PlayerList[store.PlayerCount][PlayerField::Skill] = texts[random() % texts.size()];
        }
        const PlayerStatsBook book(store);
        for (int j = 0; j < 3; ++j)
            EXPECT_NO_THROW(ShowPlayerStats(store, book, "P" + std::to_string(j)));
    }
}

} // namespace
} // namespace mk
