/*
 * Tests the skill evaluation. Each rule function turns one caption text into a level from 1 (best)
 * to 13. EvaluateSkill gathers eight category levels from a SkillCaptions set. SkillScore and
 * RatingWord turn those levels into points and a rating word, and SkillDisplay reveals the same
 * points cell by cell. Most tests start from Excellent(), which meets every check, and change a
 * single caption, so the level that comes out belongs to that caption alone.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/stats/SkillDisplay.h"
#include "core/stats/SkillRules.h"

namespace mk {
namespace {

// A player who reaches every number of both check tables: the best high and average of each line.
SkillCaptions Excellent() {
    SkillCaptions captions;
    captions.Creditability = "100%";
    captions.CGames = "20";
    captions.CRecPct = "1.000";
    captions.ORnk = "1";
    captions.OHigh = "480";
    captions.TotalGames = "100";
    // Index 0 of each line array stays blank here; the cases below only change indexes 1 to 6.
    captions.LeftHigh = {"", "5", "10", "15", "20", "25", "30"};
    captions.RightHigh = {"", "30", "60", "48", "70", "100", "130"};
    captions.LeftAvg = {"", "4.00", "7.00", "10.00", "14.00", "17.00", "20.00"};
    captions.RightAvg = {"", "25.00", "54.00", "42.00", "57.00", "92.00", "100.00"};
    return captions;
}

struct LevelCase {
    std::string caption;
    int level;
};

TEST(SkillRules, CreditabilityLevels) {
    // The pairs on either side of each step mark its edge: 95% still gives 2 while 94% gives 3.
    // Everything below 55%, and an empty caption, falls to 13.
    const LevelCase cases[] = {{"100%", 1}, {"99%", 2},  {"95%", 2},  {"94%", 3}, {"92%", 3}, {"90%", 4},
                               {"85%", 5},  {"80%", 6},  {"75%", 7},  {"72%", 8}, {"70%", 9}, {"65%", 10},
                               {"60%", 11}, {"55%", 12}, {"54%", 13}, {"9%", 13}, {"0%", 13}, {"", 13}};
    for (const LevelCase& c : cases)
        EXPECT_EQ(CreditLevel(c.caption), c.level) << c.caption;
}

TEST(SkillRules, CompetitionLevelsByGamesAndWinRatio) {
    struct Case {
        std::string games, ratio;
        int level;
    };
    // The level depends on the games count as well as the ratio. A ratio of 1.000 gives 1 at 20
    // games, 4 at 19 and 7 at 4. At 20 games, .950 gives 2 and .899 gives 3, so each case sits on
    // one side of a step.
    const Case cases[] = {
        {"20", "1.000", 1}, {"20", ".950", 2},  {"25", ".900", 2},  {"20", ".899", 3},  {"20", ".632", 5},
        {"20", ".450", 7},  {"20", ".200", 12}, {"20", ".199", 13}, {"20", ".000", 13}, {"19", "1.000", 4},
        {"19", ".750", 4},  {"19", ".749", 6},  {"5", ".400", 8},   {"5", ".300", 10},  {"5", ".200", 12},
        {"5", ".100", 13},  {"4", "1.000", 7},  {"4", ".700", 7},   {"4", ".699", 10},  {"4", ".350", 10},
        {"1", ".200", 12},  {"0", "", 13},      {"0", "0.000", 13},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CompLevel(c.games, c.ratio), c.level) << c.games << " games, ratio " << c.ratio;
}

TEST(SkillRules, RankLevelsByTheExactTextOfTheRank) {
    // Only the plain decimal texts 1 to 25 earn a level better than 13. A leading zero, a space, a
    // sign or a decimal point all give 13, as do 0 and any rank above 25, even though "05" and
    // "5.0" read as 5.
    const LevelCase cases[] = {{"1", 1},   {"2", 4},    {"10", 4},  {"11", 7},   {"20", 7},   {"21", 10},
                               {"25", 10}, {"26", 13},  {"0", 13},  {"150", 13}, {"100", 13}, {"05", 13},
                               {" 5", 13}, {"5.0", 13}, {"+5", 13}, {"", 13},    {"-1", 13}};
    for (const LevelCase& c : cases)
        EXPECT_EQ(RankLevel(c.caption), c.level) << '"' << c.caption << '"';
}

TEST(SkillRules, OpponentsHighScoreAndCompletedGamesLevels) {
    // OppMinLevel takes a player count rather than a caption: 5 or more give 1, 3 or 4 give 3, 2
    // gives 4, and 1 or 0 give 7.
    const std::pair<int, int> roster[] = {{999, 1}, {5, 1}, {4, 3}, {3, 3}, {2, 4}, {1, 7}, {0, 7}};
    for (const auto& [players, level] : roster)
        EXPECT_EQ(OppMinLevel(players), level) << players;
    const LevelCase highs[] = {{"480", 1},  {"478", 1},  {"477", 2},  {"470", 2},  {"460", 3}, {"450", 4},
                               {"440", 5},  {"430", 6},  {"420", 7},  {"410", 8},  {"400", 9}, {"390", 10},
                               {"375", 11}, {"374", 12}, {"350", 12}, {"349", 13}, {"-", 13}};
    for (const LevelCase& c : highs)
        EXPECT_EQ(HiScoreLevel(c.caption), c.level) << c.caption;
    // An empty games caption gives 10, the same as 9 games, not 13.
    const LevelCase games[] = {{"150", 1}, {"100", 1}, {"99", 4}, {"25", 4},
                               {"24", 7},  {"10", 7},  {"9", 10}, {"", 10}};
    for (const LevelCase& c : games)
        EXPECT_EQ(MinGameLevel(c.caption), c.level) << c.caption;
}

TEST(SkillRules, HitsHighTakesTheHighestLevelOfAFailedCheck) {
    struct Case {
        const char* what;
        bool left;
        int index;
        std::string high;
        int level;
    };
    // One high can fail several checks at once, and the reported level is the numerically highest
    // of them. For example, chance 29 fails only the level 2 check, but chance 19 fails down to
    // 11. Five of a kind drops straight from 7 at 109 to 13 at 108. A high that is no number gives
    // 2.
    const Case cases[] = {
        {"every number reached", true, 6, "30", 1},
        {"chance 29", false, 1, "29", 2},
        {"chance 19", false, 1, "19", 11},
        {"chance 18", false, 1, "18", 13},
        {"fours 19", true, 4, "19", 2},
        {"sixes 29", true, 6, "29", 3},
        {"four of a kind 87", false, 5, "87", 5},
        {"four of a kind 80", false, 5, "80", 11},
        {"full house 39", false, 3, "39", 4},
        {"full house 37", false, 3, "37", 13},
        {"five of a kind 109", false, 6, "109", 7},
        {"five of a kind 108", false, 6, "108", 13},
        {"no number", true, 1, "-", 2},
    };
    for (const Case& c : cases) {
        // A fresh Excellent() for each case keeps the changes from earlier cases out of the
        // result.
        SkillCaptions captions = Excellent();
        (c.left ? captions.LeftHigh : captions.RightHigh)[static_cast<std::size_t>(c.index)] = c.high;
        EXPECT_EQ(EvaluateHitsHigh(captions), c.level) << c.what;
    }
    // The averages play no part in the highs, nor the highs in the averages.
    SkillCaptions captions = Excellent();
    // Zero averages would fail every average check, yet the highs alone still give level 1.
    captions.LeftAvg.fill("0.00");
    EXPECT_EQ(EvaluateHitsHigh(captions), 1);
    captions = Excellent();
    captions.RightHigh.fill("0");
    EXPECT_EQ(EvaluateAverages(captions), 1);
}

TEST(SkillRules, AveragesAreReadAsShownWithTwoDecimals) {
    struct Case {
        const char* what;
        bool left;
        int index;
        std::string average;
        int level;
    };
    // The cases sit one hundredth apart across each step, so the averages are read at two
    // decimals: Vok's Run 47.50 gives 4 and 47.49 gives 5, and sixes 14.99 gives 8 and 14.49 gives
    // 9. Unlike a high, an empty average gives 13.
    const Case cases[] = {
        {"every number reached", true, 6, "20.00", 1},
        {"Vok's Run 47.50", false, 4, "47.50", 4},
        {"Vok's Run 47.49", false, 4, "47.49", 5},
        {"sixes 19.99", true, 6, "19.99", 2},
        {"sixes 14.99", true, 6, "14.99", 8},
        {"sixes 14.49", true, 6, "14.49", 9},
        {"sixes 10.99", true, 6, "10.99", 13},
        {"ones 0.99", true, 1, "0.99", 8},
        {"twos 2.49", true, 2, "2.49", 13},
        {"chance 17.99", false, 1, "17.99", 11},
        {"chance 16.99", false, 1, "16.99", 12},
        {"five of a kind 24.99", false, 6, "24.99", 13},
        {"four of a kind 64.99", false, 5, "64.99", 11},
        {"full house 27.49", false, 3, "27.49", 12},
        {"no number", false, 2, "", 13},
    };
    for (const Case& c : cases) {
        SkillCaptions captions = Excellent();
        (c.left ? captions.LeftAvg : captions.RightAvg)[static_cast<std::size_t>(c.index)] = c.average;
        EXPECT_EQ(EvaluateAverages(captions), c.level) << c.what;
    }
}

TEST(SkillRules, ScoresAndRatingWords) {
    EXPECT_EQ(EvaluateSkill(Excellent(), 5), (SkillLevels{0, 1, 1, 1, 1, 1, 1, 1, 1}));
    // Each category adds 14 minus its level, and the leading 0 adds nothing. So eight 1s give 8 ×
    // 13 = 104, and eight 13s give 8 × 1 = 8.
    EXPECT_EQ(SkillScore({0, 1, 1, 1, 1, 1, 1, 1, 1}), 104);
    EXPECT_EQ(SkillScore({0, 13, 13, 13, 13, 13, 13, 13, 13}), 8);
    EXPECT_EQ(SkillScore({0, 2, 4, 2, 5, 4, 3, 12, 7}), 12 + 10 + 12 + 9 + 10 + 11 + 2 + 7);
    // Only 104 earns the top word. The bands below it are 100–103, 96–99, 90–95, 85–89, 80–84,
    // 76–79, 72–75, 68–71, 64–67, 60–63 and 56–59, and 55 or less gives the lowest word.
    const std::pair<int, const char*> ratings[] = {
        {104, "God-like"},     {103, "Grand Master"}, {100, "Grand Master"}, {99, "Master"},
        {96, "Master"},        {95, "Very Good Lv3"}, {90, "Very Good Lv3"}, {89, "Very Good Lv2"},
        {85, "Very Good Lv2"}, {84, "Very Good Lv1"}, {80, "Very Good Lv1"}, {79, "Good Lv3"},
        {76, "Good Lv3"},      {75, "Good Lv2"},      {72, "Good Lv2"},      {71, "Good Lv1"},
        {68, "Good Lv1"},      {67, "Average Lv3"},   {64, "Average Lv3"},   {63, "Average Lv2"},
        {60, "Average Lv2"},   {59, "Average Lv1"},   {56, "Average Lv1"},   {55, "Sorry"},
        {8, "Sorry"},
    };
    for (const auto& [score, word] : ratings)
        EXPECT_EQ(RatingWord(score), word) << score;
}

TEST(SkillRules, EveryCategoryFromOnePlayersCaptions) {
    // The expected levels agree with the single-rule tables above: 93% falls between the 94% and
    // 92% cases (3), 433 between 430 and 440 (6), rank 14 between 11 and 20 (7), 40 games between
    // 25 and 99 (4), and 3 opponents give 3.
    SkillCaptions captions = Excellent();
    captions.Creditability = "93%";
    captions.CGames = "12";
    captions.CRecPct = ".583";
    captions.ORnk = "14";
    captions.OHigh = "433";
    captions.TotalGames = "40";
    captions.RightHigh[2] = "45";  // three of a kind
    captions.LeftAvg[5] = "12.75"; // fives
    EXPECT_EQ(EvaluateSkill(captions, 3), (SkillLevels{0, 3, 6, 6, 7, 7, 3, 6, 4}));
}

TEST(SkillRules, TheGridFillsColumnByColumnFromTheSorryRowUp) {
    // The eight levels give 8 columns × 13 rows = 104 cells. A cell is passed when its row is at
    // or below the column's level, so each column passes 14 minus its level. That is why the
    // passed cells add up to SkillScore.
    const SkillLevels levels{0, 1, 13, 7, 2, 4, 3, 12, 10};
    SkillDisplay display(levels);
    std::vector<SkillDisplay::Cell> cells;
    while (auto cell = display.Tick())
        cells.push_back(*cell);
    ASSERT_EQ(cells.size(), 104u);
    EXPECT_TRUE(display.Finished());
    EXPECT_FALSE(display.Tick());
    EXPECT_EQ(cells.front().row, 13);
    EXPECT_EQ(cells.front().col, 1);
    EXPECT_EQ(cells.back().row, 1);
    EXPECT_EQ(cells.back().col, 8);
    int passed = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Cells go down the index column by column: cell i lies in column i / 13 + 1 and row 13 −
        // i % 13. For example, i = 13 opens column 2 at row 13.
        const int col = static_cast<int>(i / 13) + 1, row = 13 - static_cast<int>(i % 13);
        EXPECT_EQ(cells[i].col, col) << i;
        EXPECT_EQ(cells[i].row, row) << i;
        // Level 7: "failed" in the rows 1 to 6, "passed" in 7 to 13.
        if (col == 3) {
            EXPECT_EQ(cells[i].passed, row >= 7) << row;
        }
        passed += cells[i].passed;
    }
    EXPECT_EQ(display.Score(), passed);
    EXPECT_EQ(display.Score(), SkillScore(levels));
}

TEST(SkillRules, ThePreviousRatingAndQualityPoints) {
    // "<Evaluate>" reads as no earlier rating, and any other text is returned unchanged.
    EXPECT_EQ(PreviousRating("<Evaluate>"), "Not Available");
    EXPECT_EQ(PreviousRating("Good Lv2"), "Good Lv2");
    RecordStore store;
    const std::pair<std::string, std::string> roster[] = {{"Ann", "87"}, {"Bo", "none"}, {"Ann", "12"}};
    for (const auto& [name, points] : roster) {
        store.PlayerList[++store.PlayerCount][PlayerField::Name] = name;
        store.PlayerList[store.PlayerCount][PlayerField::QualityPts] = points;
    }
    // Both lookups take the first roster entry with the name: Ann's first entry holds 87, and
    // "none" shows as "-".
    EXPECT_EQ(PreviousQualityPts(store, "Ann"), "87");
    EXPECT_EQ(PreviousQualityPts(store, "Bo"), "-");
    EXPECT_EQ(PreviousQualityPts(store, "Cy"), "-");
    // 77 lies in the 76–79 band. The first Ann entry takes both the word and the points, the later
    // Ann entry keeps its 12, and a name that is not on the roster returns false.
    EXPECT_TRUE(StoreRating(store, "Ann", 77));
    EXPECT_EQ(store.PlayerList[1][PlayerField::Skill], "Good Lv3");
    EXPECT_EQ(store.PlayerList[1][PlayerField::QualityPts], "77");
    EXPECT_EQ(store.PlayerList[3][PlayerField::QualityPts], "12");
    EXPECT_FALSE(StoreRating(store, "Cy", 77));
}

// Whatever the captions hold, every level is one of the 13 and nothing fails.
TEST(SkillRules, AnyCaptionGivesALevel) {
    // A fixed seed makes every run draw the same captions.
    std::mt19937 random(7);
    const std::vector<std::string> pieces = {"",
                                             "-",
                                             "%",
                                             "100%",
                                             "1e999",
                                             "nan",
                                             "inf",
                                             " 12 ",
                                             "0x1F",
                                             "-5",
                                             "1.000",
                                             ".",
                                             "9999999999999999999999",
                                             "\xff",
                                             "47.50",
                                             "abcd"};
    // Joining two pieces makes texts such as "100%%" or "nan-5" that none of the fixed cases try.
    auto any = [&] { return pieces[random() % pieces.size()] + pieces[random() % pieces.size()]; };
    for (int round = 0; round < 2000; ++round) {
        SkillCaptions captions;
        for (std::string* text : {&captions.Creditability, &captions.CGames, &captions.CRecPct,
                                  &captions.ORnk, &captions.OHigh, &captions.TotalGames})
            *text = any();
        for (auto* array : {&captions.LeftHigh, &captions.RightHigh, &captions.LeftAvg, &captions.RightAvg})
            for (std::string& text : *array)
                text = any();
        // random() % 1200 − 100 gives opponent counts from −100 to 1099, which covers negative and
        // very large rosters.
        const SkillLevels levels = EvaluateSkill(captions, static_cast<int>(random() % 1200) - 100);
        // Category indexes start at 1; index 0 is not a category.
        for (int category = 1; category <= SkillCategoryCount; ++category) {
            EXPECT_GE(levels[static_cast<std::size_t>(category)], 1);
            EXPECT_LE(levels[static_cast<std::size_t>(category)], 13);
        }
    }
}

} // namespace
} // namespace mk
