/*
 * Flattens a set of game statistics captions into pairs of label name and caption, in a fixed
 * order: three pairs per statistics line, then six per group, then the two game counts, then a
 * name and a percent per prominence rank. Lines follow GameStatsLines' order, and groups
 * GameStatsGroups' order.
 */
#include "reference/GameStatsCaptionNames.h"

namespace mk::reference {

NamedCaptions CaptionsByLabel(const GameStatsCaptions& captions) {
    NamedCaptions named;
    for (std::size_t line = 0; line < GameStatsLines.size(); ++line) {
        const GameStatsLine& row = GameStatsLines[line];
        const std::string side = row.side == SheetSide::Left ? "Left" : "Right";
        const std::string index = "_" + std::to_string(row.index);
        // A Right line with index 3 yields lblRightAvg_3, lblRightAvgHigh_3 and lblRightHigh_3;
        // its captions are taken by the line's position, not by its index.
        named.emplace_back("lbl" + side + "Avg" + index, captions.Lines[line].Avg);
        named.emplace_back("lbl" + side + "AvgHigh" + index, captions.Lines[line].AvgHigh);
        named.emplace_back("lbl" + side + "High" + index, captions.Lines[line].High);
    }
    // The letter goes by the group's position: the first group is O, the second S, the third C.
    const char* letters[] = {"O", "S", "C"};
    for (std::size_t group = 0; group < GameStatsGroups.size(); ++group) {
        const std::string prefix = std::string("lbl") + letters[group];
        const GameStatsGroupCaptions& shown = captions.Groups[group];
        named.emplace_back(prefix + "PointAvg", shown.PointAvg);
        named.emplace_back(prefix + "HighAvg", shown.HighAvg);
        named.emplace_back(prefix + "HighAvgPlayer", shown.HighAvgPlayer);
        named.emplace_back(prefix + "High", shown.High);
        named.emplace_back(prefix + "HighDate", shown.HighDate);
        named.emplace_back(prefix + "HighPlayer", shown.HighPlayer);
    }
    named.emplace_back("lblTGames", captions.TGames);
    named.emplace_back("lblUGames", captions.UGames);
    for (std::size_t r = 0; r < captions.Prominence.size(); ++r) {
        // Ranks are numbered from 1, so the first entry becomes lblName_1 and lblPercent_1.
        const std::string index = "_" + std::to_string(r + 1);
        named.emplace_back("lblName" + index, captions.Prominence[r].Name);
        named.emplace_back("lblPercent" + index, captions.Prominence[r].Percent);
    }
    return named;
}

} // namespace mk::reference
