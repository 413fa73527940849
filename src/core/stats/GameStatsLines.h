#pragma once
// What the game statistics are made of, as data: the 14 scoring lines top to bottom with the fields
// each line's figures are read from and the element of the screen's label arrays that shows them, and
// the three summary groups. Each line and each group holds two titles: its best average and its best
// single game.

#include <array>
#include <cstddef>

#include "core/records/RecordTypes.h"

namespace mk {

enum class SheetSide { Left, Right };

struct GameStatsLine {
    const char* caption;
    SheetSide side;
    int index;           // the element of the side's label arrays
    std::size_t average; // statistics field of the players' own averages
    std::size_t high;    // statistics field of the players' single-game highs
    std::size_t score;   // game record field of the line's score
};

constexpr int GameStatsLineCount = 14;

inline constexpr std::array<GameStatsLine, GameStatsLineCount> GameStatsLines{{
    {"6s  Avg", SheetSide::Left, 6, StatsField::OSixPtsAvg, StatsField::OSixPtsHigh, GameField::SixPts},
    {"5s  Avg", SheetSide::Left, 5, StatsField::OFivePtsAvg, StatsField::OFivePtsHigh, GameField::FivePts},
    {"4s  Avg", SheetSide::Left, 4, StatsField::OFourPtsAvg, StatsField::OFourPtsHigh, GameField::FourPts},
    {"3s  Avg", SheetSide::Left, 3, StatsField::OThreePtsAvg, StatsField::OThreePtsHigh, GameField::ThreePts},
    {"2s  Avg", SheetSide::Left, 2, StatsField::OTwoPtsAvg, StatsField::OTwoPtsHigh, GameField::TwoPts},
    {"1s  Avg", SheetSide::Left, 1, StatsField::OOnePtsAvg, StatsField::OOnePtsHigh, GameField::OnePts},
    {"LeftTotal  Avg", SheetSide::Left, 0, StatsField::OLTotalPtsAvg, StatsField::OLTotalPtsHigh,
     GameField::LTotalPts},
    {"5 of a kind  Avg", SheetSide::Right, 6, StatsField::OFiveKindPtsAvg, StatsField::OFiveKindPtsHigh,
     GameField::FiveKindPts},
    {"4 of a kind  Avg", SheetSide::Right, 5, StatsField::OFourKindPtsAvg, StatsField::OFourKindPtsHigh,
     GameField::FourKindPts},
    {"Vok's Run  Avg", SheetSide::Right, 4, StatsField::OVoksRunPtsAvg, StatsField::OVoksRunPtsHigh,
     GameField::VoksRunPts},
    {"Full House  Avg", SheetSide::Right, 3, StatsField::OFullPtsAvg, StatsField::OFullPtsHigh,
     GameField::FullPts},
    {"3 of a kind  Avg", SheetSide::Right, 2, StatsField::OThreeKindPtsAvg, StatsField::OThreeKindPtsHigh,
     GameField::ThreeKindPts},
    {"? Chance  Avg", SheetSide::Right, 1, StatsField::OChancePtsAvg, StatsField::OChancePtsHigh,
     GameField::ChancePts},
    {"RightTotal  Avg", SheetSide::Right, 0, StatsField::ORTotalPtsAvg, StatsField::ORTotalPtsHigh,
     GameField::RTotalPts},
}};

struct GameStatsGroup {
    const char* caption;
    std::size_t pointAvg;  // the players' own point averages
    std::size_t highScore; // their best game totals
    std::size_t highScoreDate;
};

constexpr int GameStatsGroupCount = 3;

inline constexpr std::array<GameStatsGroup, GameStatsGroupCount> GameStatsGroups{{
    {"OVERALL", StatsField::OPointAvg, StatsField::OHighScore, StatsField::OHighScoreDate},
    {"SELF CHALLENGE", StatsField::SPointAvg, StatsField::SHighScore, StatsField::SHighScoreDate},
    {"COMPETITION", StatsField::CPointAvg, StatsField::CHighScore, StatsField::CHighScoreDate},
}};

// Two titles to a line and two to a group.
constexpr int GameStatsTitleCount = 2 * (GameStatsLineCount + GameStatsGroupCount);

} // namespace mk
