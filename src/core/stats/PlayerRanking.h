#pragma once
// The ranking pass, as a rule: which statistics records are ranked, in which categories, with which
// values, in which order, and which experience level each player gets. Every decision about a rank or
// a level is made by what this file declares. The standings in ranking/ only keep the records' values
// and orders from one ranking to the next, so that a ranking after a fold costs little; they hand out
// exactly the ranks of this rule.

#include <array>
#include <bitset>
#include <cstddef>
#include <string>

#include "core/records/World.h"

namespace mk {

// Who is ranked: a record with more than this many completed games (OGComplete), qualified or not
// whatever the roster says of its player. Every other record keeps the rank texts that it holds.
constexpr double QualifyingGames = 9;

bool Qualifies(double completedGames);

// The categories.

enum class Best {
    Highest,         // the highest value ranks first
    LowestAboveZero, // the lowest value ranks first
};

struct RankingCategory {
    std::size_t source; // the field the value is read from; 0 for the win ratio, CRecWins / CGames
    std::size_t rank;   // the field that receives the rank
    Best best;
};

// An average rank at or above this takes no part.
constexpr double AverageRankCeiling = 9999;

// In column order; the total line has no category, so OTotalPtsRnk is never written.
constexpr std::array<RankingCategory, 24> RankingCategories{{
    {StatsField::OSixPtsAvg, StatsField::OSixPtsRnk, Best::Highest},
    {StatsField::OFivePtsAvg, StatsField::OFivePtsRnk, Best::Highest},
    {StatsField::OFourPtsAvg, StatsField::OFourPtsRnk, Best::Highest},
    {StatsField::OThreePtsAvg, StatsField::OThreePtsRnk, Best::Highest},
    {StatsField::OTwoPtsAvg, StatsField::OTwoPtsRnk, Best::Highest},
    {StatsField::OOnePtsAvg, StatsField::OOnePtsRnk, Best::Highest},
    {StatsField::OLTotalPtsAvg, StatsField::OLTotalPtsRnk, Best::Highest},
    {StatsField::OFiveKindPtsAvg, StatsField::OFiveKindPtsRnk, Best::Highest},
    {StatsField::OFourKindPtsAvg, StatsField::OFourKindPtsRnk, Best::Highest},
    {StatsField::OVoksRunPtsAvg, StatsField::OVoksRunPtsRnk, Best::Highest},
    {StatsField::OFullPtsAvg, StatsField::OFullPtsRnk, Best::Highest},
    {StatsField::OThreeKindPtsAvg, StatsField::OThreeKindPtsRnk, Best::Highest},
    {StatsField::OChancePtsAvg, StatsField::OChancePtsRnk, Best::Highest},
    {StatsField::ORTotalPtsAvg, StatsField::ORTotalPtsRnk, Best::Highest},
    {StatsField::OPointAvg, StatsField::OPointAvgRnk, Best::Highest},
    {StatsField::ORnkAvg, StatsField::ORnk, Best::LowestAboveZero},
    {StatsField::OHighScore, StatsField::OHighScoreRnk, Best::Highest},
    {0, StatsField::CRecRank, Best::Highest},
    {StatsField::CHighScore, StatsField::CHighScoreRnk, Best::Highest},
    {StatsField::CPointAvg, StatsField::CPointAvgRnk, Best::Highest},
    {StatsField::CGames, StatsField::CGamesRnk, Best::Highest},
    {StatsField::SHighScore, StatsField::SHighScoreRnk, Best::Highest},
    {StatsField::SPointAvg, StatsField::SPointAvgRnk, Best::Highest},
    {StatsField::SGames, StatsField::SGamesRnk, Best::Highest},
}};

constexpr std::size_t WinRatioColumn = 17;
constexpr std::size_t CompetitionGamesColumn = 20;

// The rank field of each category, in column order.
constexpr auto RankFields = [] {
    std::array<std::size_t, RankingCategories.size()> fields{};
    for (std::size_t c = 0; c < RankingCategories.size(); ++c)
        fields[c] = RankingCategories[c].rank;
    return fields;
}();

// The values a qualified record competes with, in column order.
using CategoryValues = std::array<double, RankingCategories.size()>;

// Each category's source field read as a number, a blank one as 0. The win ratio is CRecWins divided
// by CGames as the quotient's stored text reads back (so two quotients stored as the same text tie),
// and 0 unless CRecWins is not blank and both are above 0. A value that is no number is a
// RunTimeError.
CategoryValues ReadCategoryValues(const StatsRecord& stats);

// Whether a value takes part in its category: above 0, and for the average rank below
// AverageRankCeiling as well. A record takes no rank where its value takes no part.
bool Competes(const RankingCategory& category, double value);

// The categories in which a qualified record with these values takes a rank.
using CompetingCategories = std::bitset<RankingCategories.size()>;
CompetingCategories Competing(const CategoryValues& values);

// Where a ranking would rank the record now: nowhere when it does not qualify. A value that is no
// number is a RunTimeError, as it is to the ranking.
CompetingCategories RankedCategories(const StatsRecord& stats);

// How ranks are given.

struct Standing {
    double value;
    int record;
};

// Whether a ranks before b in the category: the better value first; of equal values, the lower
// record number (equal values never share a rank). In each category the candidates in this order get
// the ranks 1, 2, 3, ..., written as "1", "2", "3"; a rank field that gets no rank keeps its text.
bool RanksBefore(const RankingCategory& category, const Standing& a, const Standing& b);

// "Senior" from 1000 completed games, "Veteran" from 500, "Knowledgeable" from 200, "Been Around" from
// 100, "Played alittle" from 50, else "Newbie".
const std::string& ExperienceLevel(double completedGames);

// The pass: ranks records 1..StatsCount, then sets the experience level of every roster entry
// (whatever its status) whose name a statistics record carries, exactly (the last such record
// decides); an entry without a record keeps its level. Every value is read before anything is
// written, so a value that is no number (a qualified record's value in a category or its CRecWins, or
// any record's OGComplete) stops the pass as a RunTimeError with nothing changed.
void RankPlayers(World& world);

} // namespace mk
