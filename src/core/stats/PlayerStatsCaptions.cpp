/*
 * Holds the control names of the screen's figure captions in enum order, maps a sheet index to its
 * statistics line, and builds the cleared figures once on first use, for QualifiedFigures to copy
 * and fill.
 */
#include "core/stats/PlayerStatsCaptions.h"

namespace mk {

// Indexed by PlayerCaption::Id, so the order must match the enum exactly.
const std::array<std::string, PlayerCaption::Count> PlayerCaptionNames = {
    "lblTotalGames",    "lblORnkAvg",   "lblORnkHigh",  "lblORnk",         "lblPctTotal",
    "lblCreditability", "lblCurrently", "lblOPointAvg", "lblOPointAvgRnk", "lblOHigh",
    "lblOHighDate",     "lblOHighRnk",  "lblCGames",    "lblCGamesRnk",    "lblCPointAvg",
    "lblCPointAvgRnk",  "lblCHigh",     "lblCHighDate", "lblCHighRnk",     "lblCRec",
    "lblCRecPct",       "lblRecRnk",    "lblSGames",    "lblSGamesRnk",    "lblSPointAvg",
    "lblSPointAvgRnk",  "lblSHigh",     "lblSHighDate", "lblSHighRnk"};

const std::array<std::string, HitsArray::Count> HitsArrayNames = {
    "lblLeftAvg",  "lblLeftRnk",  "lblLeftHigh",  "lblLeftProb",
    "lblRightAvg", "lblRightRnk", "lblRightHigh", "lblRightProb"};

StatsField::Line LeftSheetLine(int index) {
    // Index 1 gives One, and each higher index gives the line one lower in the enum. Index 6 gives
    // One − 5.
    return index == 0 ? StatsField::LTotal : static_cast<StatsField::Line>(StatsField::One + 1 - index);
}

StatsField::Line RightSheetLine(int index) {
    return index == 0 ? StatsField::RTotal : static_cast<StatsField::Line>(StatsField::Chance + 1 - index);
}

const PlayerFigures& ClearedFigures() {
    // Built once, on the first call, and never changed afterwards. Callers copy it rather than
    // edit it.
    static const PlayerFigures cleared = [] {
        using namespace PlayerCaption;
        PlayerFigures figures;
        for (Id dash : {lblOPointAvg, lblOHigh, lblCPointAvg, lblCHigh, lblSPointAvg, lblSHigh})
            figures.captions[dash] = "-";
        figures.captions[lblCGames] = "0";
        figures.captions[lblSGames] = "0";
        figures.captions[lblCRec] = "0-0";
        figures.captions[lblCRecPct] = "0.000";
        for (auto& array : figures.hits)
            array.fill("-");
        return figures;
    }();
    return cleared;
}

} // namespace mk
