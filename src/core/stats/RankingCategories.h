#pragma once
// The 24 categories in which the qualified players are ranked: the field each competes with, the field
// that receives the rank, and which value wins.

#include <array>
#include <cstddef>

#include "core/records/RecordTypes.h"

namespace mk {

enum class Best {
    Highest,         // the highest value above 0 ranks first
    LowestAboveZero, // the lowest value above 0 and below AverageRankCeiling ranks first
};

struct RankingCategory {
    std::size_t source; // 0 for the win ratio, CRecWins / CGames
    std::size_t rank;
    Best best;
};

// An average rank at or above this never ranks.
constexpr double AverageRankCeiling = 9999;

// A player qualifies with more than this many completed games.
constexpr double QualifyingGames = 9;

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

// The rank field of each category, in column order.
constexpr auto RankFields = [] {
    std::array<std::size_t, RankingCategories.size()> fields{};
    for (std::size_t c = 0; c < RankingCategories.size(); ++c)
        fields[c] = RankingCategories[c].rank;
    return fields;
}();

constexpr std::size_t WinRatioColumn = 17;
constexpr std::size_t CompetitionGamesColumn = 20;

} // namespace mk
