#pragma once
// The skill evaluation's rules: eight categories, each rated on a level from 1 (best) to 13 from the
// captions of the player statistics screen and the size of the roster; the score (the passed cells of
// the 8 by 13 grid) and its rating word. A caption that holds no number reaches no threshold, so
// nothing here fails on any text.

#include <array>
#include <string>

#include "core/records/World.h"

namespace mk {

constexpr int SkillCategoryCount = 8;
constexpr int SkillLevelCount = 13;
constexpr int MaxQualityPts = SkillCategoryCount * SkillLevelCount; // 104

// The skill caption of a player without a rating: clicking it offers the evaluation.
inline const std::string EvaluateCaption = "<Evaluate>";

// What the evaluation reads of the player statistics screen, as its captions show it.
struct SkillCaptions {
    std::string Creditability; // a whole percentage followed by "%"
    std::string CGames;
    std::string CRecPct; // a ".000" ratio, or empty
    std::string ORnk;
    std::string OHigh;
    std::string TotalGames;
    // Index k (1 to 6) of the left arrays is the line "ks"; of the right arrays 1 "? Chance",
    // 2 "3 of a kind", 3 "Full House", 4 "Vok's Run", 5 "4 of a kind", 6 "5 of a kind". 0 is not read.
    std::array<std::string, 7> LeftHigh, RightHigh, LeftAvg, RightAvg;
};

// The levels of the categories 1 to 8 ("Credit", "Comp", "Hits High", "Averages", "Rank", "Opp Min",
// "Hi Score", "Min Game"); entry 0 unused.
using SkillLevels = std::array<int, SkillCategoryCount + 1>;

int CreditLevel(const std::string& creditability);
int CompLevel(const std::string& games, const std::string& winRatio);
int EvaluateHitsHigh(const SkillCaptions& captions);
int EvaluateAverages(const SkillCaptions& captions);
// Compared as text: "1", "2" to "10", "11" to "20", "21" to "25"; any other text is level 13.
int RankLevel(const std::string& rank);
int OppMinLevel(int playerCount);
int HiScoreLevel(const std::string& highScore);
int MinGameLevel(const std::string& completedGames);

SkillLevels EvaluateSkill(const SkillCaptions& captions, int playerCount);

// The passed cells: 14 - level for each category, 8 to 104.
int SkillScore(const SkillLevels& levels);

// "God-like" for 104 down to "Sorry" below 56.
const std::string& RatingWord(int score);

// The grid's headings: the row captions of the levels 1 to 13 and the names of the categories 1 to 8
// (entry 0 unused in both).
extern const std::array<std::string, SkillLevelCount + 1> SkillRowCaptions;
extern const std::array<std::string, SkillCategoryCount + 1> SkillCategoryNames;

// The rating before this evaluation, as the skill caption shows it.
std::string PreviousRating(const std::string& skillCaption);

// The quality points stored before this evaluation, "-" when they are no number.
std::string PreviousQualityPts(const RecordStore& store, const std::string& name);

// Stores the rating word and the score in the first roster entry of that name; false when no entry
// has it.
bool StoreRating(RecordStore& store, const std::string& name, int score);

} // namespace mk
