/*
 * Names the editor's record kinds and their field labels. KindNamed maps an item text to a kind by
 * its position in RecordTypeItems. FieldLabels hands out one label list per kind, built once,
 * whose order is the grid's column order and the field order EditorSave copies.
 */
#include "core/editor/RecordKinds.h"

#include "core/records/RecordTypes.h"

namespace mk {
namespace {

std::vector<std::string> GameLabels() {
    std::vector<std::string> labels = {
        "Player",    "Type",      "HostNumber",  "Date",        "TimeStart",  "TimeEnd",  "Completed",
        "Win",       "Loss",      "SixPts",      "FivePts",     "FourPts",    "ThreePts", "TwoPts",
        "OnePts",    "LTotalPts", "FiveKindPts", "FourKindPts", "VoksRunPts", "FullPts",  "ThreeKindPts",
        "ChancePts", "RTotalPts", "TotalPts",    "RankAtTime"};
    // The 25 fixed labels get 12 round labels, RoundPts(1) to RoundPts(12), for 37 in all.
    for (int round = 1; round <= 12; ++round)
        labels.push_back("RoundPts(" + std::to_string(round) + ")");
    return labels;
}

std::vector<std::string> StatsLabels() {
    static const char* const lines[StatsField::LineCount] = {
        "Six",      "Five",    "Four", "Three",     "Two",    "One",    "LTotal", "FiveKind",
        "FourKind", "VoksRun", "Full", "ThreeKind", "Chance", "RTotal", "Total"};
    std::vector<std::string> labels = {"Player", "HostNumber", "OGComplete", "OGCanceled"};
    // Group outside, line inside: the first labels after the four heads are OSixPtsSum,
    // OFivePtsSum and so on, and each later group starts again at OSixPts.
    for (const char* group : {"Sum", "Rnk", "Avg", "High", "Prb"})
        for (const char* line : lines)
            labels.push_back(std::string("O") + line + "Pts" + group);
    // The summaries follow all five groups, from OPointAvg to CRecRank.
    for (const char* summary :
         {"OPointAvg",     "OPointAvgRnk", "OHighScore", "OHighScoreDate", "OHighScoreRnk", "OHighestRnk",
          "ORnkSum",       "ORnkAvg",      "ORnk",       "SGames",         "SGamesRnk",     "SPointSum",
          "SPointAvg",     "SPointAvgRnk", "SHighScore", "SHighScoreDate", "SHighScoreRnk", "CGames",
          "CGamesRnk",     "CPointSum",    "CPointAvg",  "CPointAvgRnk",   "CHighScore",    "CHighScoreDate",
          "CHighScoreRnk", "CRecWins",     "CRecLosses", "CRecRank"})
        labels.push_back(summary);
    return labels;
}

} // namespace

RecordKind KindNamed(const std::string& text) {
    // kinds[i] must stand at the same position as RecordTypeItems[i]; item 0 is skipped, so its
    // text and any unknown text give None.
    constexpr RecordKind kinds[] = {RecordKind::None, RecordKind::Games, RecordKind::Players,
                                    RecordKind::Stats, RecordKind::Vitals};
    for (std::size_t i = 1; i < RecordTypeItems.size(); ++i)
        if (text == RecordTypeItems[i])
            return kinds[i];
    return RecordKind::None;
}

const std::vector<std::string>& FieldLabels(RecordKind kind) {
    // Each list is built on the first call and lives to program end, so the returned reference
    // stays valid; None gets the empty list.
    static const std::vector<std::string> none;
    static const std::vector<std::string> games = GameLabels();
    // Two of the roster's labels end in a blank.
    static const std::vector<std::string> players = {"Name",    "HomeHost ", "HostName",
                                                     "Status ", "StartDate", "Experience",
                                                     "Skill",   "Password",  "QualityPts"};
    static const std::vector<std::string> stats = StatsLabels();
    // Only the first five vitals fields are shown.
    static const std::vector<std::string> vitals = {"HostNumber", "HostName", "StartDate", "AdminName",
                                                    "AdminPass"};
    switch (kind) {
    case RecordKind::Games:
        return games;
    case RecordKind::Players:
        return players;
    case RecordKind::Stats:
        return stats;
    case RecordKind::Vitals:
        return vitals;
    case RecordKind::None:
        break;
    }
    return none;
}

} // namespace mk
