#include "core/stats/SkillRules.h"

#include <optional>
#include <span>

#include "core/records/Roster.h"
#include "core/util/Numbers.h"

namespace mk {
namespace {

using Number = std::optional<double>;

// A threshold and the level of a value that reaches it.
struct Step {
    double reached;
    int level;
};

// The level of the first step that the value reaches; below every step (or no number), the last level.
int FirstReached(Number value, std::span<const Step> steps, int below) {
    if (value)
        for (const Step& step : steps)
            if (*value >= step.reached)
                return step.level;
    return below;
}

// The twelve scoring lines in the order of the check tables: sixes to ones, then five of a kind, four
// of a kind, Vok's Run, full house, three of a kind and chance.
constexpr int CheckedLines = 12;
using LineValues = std::array<Number, CheckedLines>;

LineValues ReadLines(const std::array<std::string, 7>& left, const std::array<std::string, 7>& right) {
    LineValues values;
    for (int line = 0; line < CheckedLines / 2; ++line) {
        values[static_cast<std::size_t>(line)] = TryVal(left[static_cast<std::size_t>(6 - line)]);
        values[static_cast<std::size_t>(line + 6)] = TryVal(right[static_cast<std::size_t>(6 - line)]);
    }
    return values;
}

// A row of a check table: the least value of each line that passes at that level, NoCheck where the
// line is not checked there.
constexpr double NoCheck = -1;
struct CheckRow {
    int level;
    std::array<double, CheckedLines> least;
};

// Each failed check sets the level of its row; the rows rise in level, so the last failure counts.
int LevelByChecks(std::span<const CheckRow> table, const LineValues& values) {
    int level = 1;
    for (const CheckRow& row : table)
        for (std::size_t line = 0; line < values.size(); ++line)
            if (row.least[line] != NoCheck && !(values[line] && *values[line] >= row.least[line]))
                level = row.level;
    return level;
}

constexpr double NC = NoCheck; // a blank cell of the tables
// clang-format off
constexpr CheckRow HitsHighChecks[] = {
    //        6s    5s    4s    3s    2s    1s  5kind 4kind  Run  Full 3kind Chance
    { 2, {  NC,   NC,   20,   15,   10,    5,  130,  100,   70,   48,   60,   30}},
    { 3, {  30,   25,   NC,   NC,   NC,   NC,  125,   95,   65,   45,   55,   28}},
    { 4, {  NC,   NC,   NC,   NC,   NC,   NC,  120,   90,   NC,   40,   50,   25}},
    { 5, {  NC,   NC,   NC,   NC,   NC,   NC,  117,   88,   NC,   NC,   48,   24}},
    { 6, {  NC,   NC,   NC,   NC,   NC,   NC,  115,   86,   NC,   NC,   46,   23}},
    { 7, {  NC,   NC,   NC,   NC,   NC,   NC,  110,   84,   NC,   NC,   44,   22}},
    { 9, {  NC,   NC,   NC,   NC,   NC,   NC,  109,   83,   NC,   39,   43,   21}},
    {11, {  NC,   NC,   NC,   NC,   NC,   NC,  109,   83,   NC,   39,   40,   20}},
    {13, {  NC,   NC,   NC,   NC,   NC,   NC,  109,   80,   NC,   38,   39,   19}},
};
constexpr CheckRow AverageChecks[] = {
    //        6s    5s    4s    3s    2s    1s  5kind 4kind  Run  Full 3kind Chance
    { 2, {  20,   17,   14,   10,    7,    4,  100,   92,   57,   42,   54,   25}},
    { 3, {  19,   16,   13,    9,    6,    3,   75,   90,   54,   41,   53,   24}},
    { 4, {  18,   15,   12,    8,    5,  2.5,   65,   89,   50,   40,   52,   23}},
    { 5, {  16,   14,   10,    6,  4.5,    2,   55,   87, 47.5,   38,   50,   22}},
    { 6, {  NC, 13.5,    9,   NC,    4,  1.5, 42.5,   85,   45,   36,   NC,   NC}},
    { 7, {  NC,   13,   NC,   NC,  3.5,   NC, 37.5,   80,   NC,   35,   46,   20}},
    { 8, {  15,   NC,    8,   NC,    3,    1,   35,   75, 42.5,   33,   42,   19}},
    { 9, {14.5, 12.5,   NC,   NC,   NC,   NC, 32.5,   70,   40,   32,   40,   NC}},
    {10, {  13,   12,   NC,   NC,   NC,   NC,   NC,   NC,   NC,   31,   39,   NC}},
    {11, {  12,   10,   NC,   NC,   NC,   NC,   30,   65,   35,   30,   38,   18}},
    {12, {11.5,  9.5,  7.5,  5.5,   NC,   NC,   NC,   NC,   NC, 27.5,   37,   17}},
    {13, {  11,    9,    7,    5,  2.5,   NC,   25,   NC,   NC,   NC,   36,   16}},
};
// clang-format on

constexpr Step CreditSteps[] = {{95, 2}, {92, 3}, {90, 4},  {85, 5},  {80, 6}, {75, 7},
                                {72, 8}, {70, 9}, {65, 10}, {60, 11}, {55, 12}};
constexpr Step ManyGamesSteps[] = {{0.9, 2}, {0.8, 3},  {0.7, 4},  {0.6, 5},   {0.5, 6}, {0.45, 7},
                                   {0.4, 8}, {0.35, 9}, {0.3, 10}, {0.25, 11}, {0.2, 12}};
constexpr Step SomeGamesSteps[] = {{0.75, 4}, {0.5, 6}, {0.4, 8}, {0.3, 10}, {0.2, 12}};
constexpr Step FewGamesSteps[] = {{0.7, 7}, {0.35, 10}, {0.2, 12}};
constexpr Step HiScoreSteps[] = {{478, 1}, {470, 2}, {460, 3}, {450, 4},  {440, 5},  {430, 6},
                                 {420, 7}, {410, 8}, {400, 9}, {390, 10}, {375, 11}, {350, 12}};
constexpr Step MinGameSteps[] = {{100, 1}, {25, 4}, {10, 7}};
constexpr Step OppMinSteps[] = {{5, 1}, {3, 3}, {2, 4}};

struct Rating {
    int least;
    std::string word;
};
const Rating Ratings[] = {
    {104, "God-like"},     {100, "Grand Master"}, {96, "Master"},      {90, "Very Good Lv3"},
    {85, "Very Good Lv2"}, {80, "Very Good Lv1"}, {76, "Good Lv3"},    {72, "Good Lv2"},
    {68, "Good Lv1"},      {64, "Average Lv3"},   {60, "Average Lv2"}, {56, "Average Lv1"},
};
const std::string LowestRating = "Sorry";

} // namespace

const std::array<std::string, SkillLevelCount + 1> SkillRowCaptions = {
    "",        "God-like", "Grand Master", "Master",     "Very Good L3", "Very Good L2", "Very Good L1",
    "Good L3", "Good L2",  "Good L1",      "Average L3", "Average L2",   "Average L1",   "Sorry"};

const std::array<std::string, SkillCategoryCount + 1> SkillCategoryNames = {
    "", "Credit", "Comp", "Hits High", "Averages", "Rank", "Opp Min", "Hi Score", "Min Game"};

int CreditLevel(const std::string& creditability) {
    // "100%" is the only four-character caption a percentage shows; others are read up to the "%".
    const Number credit =
        creditability.size() == 4 ? Number(100) : TryVal(creditability.substr(0, creditability.find('%')));
    if (credit == 100)
        return 1;
    return FirstReached(credit, CreditSteps, SkillLevelCount);
}

int CompLevel(const std::string& games, const std::string& winRatio) {
    const Number played = TryVal(games);
    const Number ratio = TryVal(winRatio); // blank when there was no competition game: reaches nothing
    if (played && *played >= 20)
        return ratio == 1 ? 1 : FirstReached(ratio, ManyGamesSteps, SkillLevelCount);
    if (played && *played >= 5)
        return FirstReached(ratio, SomeGamesSteps, SkillLevelCount);
    return FirstReached(ratio, FewGamesSteps, SkillLevelCount);
}

int EvaluateHitsHigh(const SkillCaptions& captions) {
    return LevelByChecks(HitsHighChecks, ReadLines(captions.LeftHigh, captions.RightHigh));
}

int EvaluateAverages(const SkillCaptions& captions) {
    return LevelByChecks(AverageChecks, ReadLines(captions.LeftAvg, captions.RightAvg));
}

int RankLevel(const std::string& rank) {
    // Only the plain texts of the ranks 1 to 25 count: no blank, sign, leading zero or decimals.
    const bool plain = (rank.size() == 1 || rank.size() == 2) && rank[0] >= '1' && rank[0] <= '9' &&
                       (rank.size() == 1 || (rank[1] >= '0' && rank[1] <= '9'));
    if (!plain)
        return SkillLevelCount;
    const int place = std::stoi(rank);
    if (place == 1)
        return 1;
    if (place <= 10)
        return 4;
    if (place <= 20)
        return 7;
    if (place <= 25)
        return 10;
    return SkillLevelCount;
}

int OppMinLevel(int playerCount) {
    return FirstReached(playerCount, OppMinSteps, 7);
}

int HiScoreLevel(const std::string& highScore) {
    return FirstReached(TryVal(highScore), HiScoreSteps, SkillLevelCount);
}

int MinGameLevel(const std::string& completedGames) {
    return FirstReached(TryVal(completedGames), MinGameSteps, 10);
}

SkillLevels EvaluateSkill(const SkillCaptions& captions, int playerCount) {
    return {0,
            CreditLevel(captions.Creditability),
            CompLevel(captions.CGames, captions.CRecPct),
            EvaluateHitsHigh(captions),
            EvaluateAverages(captions),
            RankLevel(captions.ORnk),
            OppMinLevel(playerCount),
            HiScoreLevel(captions.OHigh),
            MinGameLevel(captions.TotalGames)};
}

int SkillScore(const SkillLevels& levels) {
    int score = 0;
    for (int category = 1; category <= SkillCategoryCount; ++category)
        score += SkillLevelCount + 1 - levels[static_cast<std::size_t>(category)];
    return score;
}

const std::string& RatingWord(int score) {
    for (const Rating& rating : Ratings)
        if (score >= rating.least)
            return rating.word;
    return LowestRating;
}

std::string PreviousRating(const std::string& skillCaption) {
    return skillCaption == EvaluateCaption ? "Not Available" : skillCaption;
}

std::string PreviousQualityPts(const RecordStore& store, const std::string& name) {
    const int i = FindPlayer(store, name);
    if (i == 0 || !TryVal(store.PlayerList[i][PlayerField::QualityPts]))
        return "-";
    return store.PlayerList[i][PlayerField::QualityPts];
}

bool StoreRating(RecordStore& store, const std::string& name, int score) {
    const int i = FindPlayer(store, name);
    if (i == 0)
        return false;
    store.PlayerList[i][PlayerField::Skill] = RatingWord(score);
    store.PlayerList[i][PlayerField::QualityPts] = IntText(score);
    return true;
}

} // namespace mk
