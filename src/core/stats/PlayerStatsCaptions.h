#pragma once
// The figure captions of the player statistics screen, named as its controls, with the values that
// clearing gives them: the captions outside the frames, those of the three summary frames, and the
// eight arrays of the "HITS" frame (index 0 the total rows, 1 to 6 the lines).

#include <array>
#include <string>

#include "core/records/RecordTypes.h"

namespace mk {

namespace PlayerCaption {
enum Id : int {
    lblTotalGames,
    lblORnkAvg,
    lblORnkHigh,
    lblORnk,
    lblPctTotal,
    lblCreditability,
    lblCurrently,
    lblOPointAvg,
    lblOPointAvgRnk,
    lblOHigh,
    lblOHighDate,
    lblOHighRnk,
    lblCGames,
    lblCGamesRnk,
    lblCPointAvg,
    lblCPointAvgRnk,
    lblCHigh,
    lblCHighDate,
    lblCHighRnk,
    lblCRec,
    lblCRecPct,
    lblRecRnk,
    lblSGames,
    lblSGamesRnk,
    lblSPointAvg,
    lblSPointAvgRnk,
    lblSHigh,
    lblSHighDate,
    lblSHighRnk,
    Count
};
} // namespace PlayerCaption

// The arrays of the "HITS" frame: average, rank, best score and hit rate of each line, left sheet
// then right sheet.
namespace HitsArray {
enum Id : int {
    lblLeftAvg,
    lblLeftRnk,
    lblLeftHigh,
    lblLeftProb,
    lblRightAvg,
    lblRightRnk,
    lblRightHigh,
    lblRightProb,
    Count
};
} // namespace HitsArray
constexpr int HitsRows = 7; // indexes 0 to 6

// The control names, as the screen names its labels ("lblLeftAvg" for an array).
extern const std::array<std::string, PlayerCaption::Count> PlayerCaptionNames;
extern const std::array<std::string, HitsArray::Count> HitsArrayNames;

// The statistics line shown at an index of a sheet: left 6 sixes .. 1 ones, 0 the left total; right
// 6 five of a kind, 5 four of a kind, 4 Vok's Run, 3 full house, 2 three of a kind, 1 chance, 0 the
// right total.
StatsField::Line LeftSheetLine(int index);
StatsField::Line RightSheetLine(int index);

// Every figure caption of the screen.
struct PlayerFigures {
    std::array<std::string, PlayerCaption::Count> captions;
    std::array<std::array<std::string, HitsRows>, HitsArray::Count> hits;
};

// The captions as clearing leaves them: "-" for the averages, highs and every "HITS" entry, "0" for
// the games played, "0-0" and "0.000" for the competition record, empty for the rest.
const PlayerFigures& ClearedFigures();

} // namespace mk
