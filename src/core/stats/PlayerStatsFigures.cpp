#include "core/stats/PlayerStatsFigures.h"

#include <cmath>

#include "core/util/Numbers.h"
#include "core/util/Text.h"

namespace mk {
namespace {

using namespace PlayerCaption;
using namespace StatsField;

// Reads the record's fields as numbers, and remembers whether one of them held none.
class NumberReader {
  public:
    explicit NumberReader(const StatsRecord& stats) : stats_(stats) {}

    double operator()(std::size_t field) {
        const auto value = TryVal(stats_[field]);
        failed_ = failed_ || !value;
        return value.value_or(0);
    }
    // A share in whole percent, "95%".
    std::string Percent(double part, double whole) { return Shown(part / whole * 100, "0") + "%"; }
    // A value through a number pattern; a division that gave no finite value is a failure.
    std::string Shown(double value, const std::string& pattern) {
        if (!std::isfinite(value)) {
            failed_ = true;
            return {};
        }
        return Format(value, pattern);
    }
    bool Failed() const { return failed_; }

  private:
    const StatsRecord& stats_;
    bool failed_ = false;
};

// The competition and self-challenge figures: each shown only when its field is not "0".
struct Summary {
    Id caption;
    std::size_t field;
    const char* pattern; // nullptr: as stored
};
constexpr Summary Summaries[] = {
    {lblCGames, CGames, nullptr},          {lblCGamesRnk, CGamesRnk, nullptr},
    {lblCPointAvg, CPointAvg, "0.00"},     {lblCPointAvgRnk, CPointAvgRnk, nullptr},
    {lblCHigh, CHighScore, nullptr},       {lblCHighDate, CHighScoreDate, "m/yyyy"},
    {lblCHighRnk, CHighScoreRnk, nullptr}, {lblRecRnk, CRecRank, nullptr},
    {lblSGames, SGames, nullptr},          {lblSGamesRnk, SGamesRnk, nullptr},
    {lblSPointAvg, SPointAvg, "0.00"},     {lblSPointAvgRnk, SPointAvgRnk, nullptr},
    {lblSHigh, SHighScore, nullptr},       {lblSHighDate, SHighScoreDate, "m/yyyy"},
    {lblSHighRnk, SHighScoreRnk, nullptr},
};

void OverallFigures(const StatsRecord& stats, NumberReader& read, double completed, double completedTotal,
                    PlayerFigures& figures) {
    auto& shown = figures.captions;
    const double canceled = read(OGCanceled);
    shown[lblORnkAvg] = FormatText(stats[ORnkAvg], "0.000");
    shown[lblORnkHigh] = stats[OHighestRnk];
    shown[lblORnk] = stats[ORnk];
    shown[lblTotalGames] = stats[OGComplete];
    shown[lblOPointAvg] = FormatText(stats[OPointAvg], "0.00");
    shown[lblOPointAvgRnk] = stats[OPointAvgRnk] == "0" ? "-" : stats[OPointAvgRnk];
    shown[lblOHigh] = stats[OHighScore];
    shown[lblOHighDate] = FormatText(stats[OHighScoreDate], "m/yyyy");
    shown[lblOHighRnk] = stats[OHighScoreRnk];
    shown[lblPctTotal] = read.Percent(completed, completedTotal);
    shown[lblCreditability] = read.Percent(completed, completed + canceled);
}

void CompetitionRecord(const StatsRecord& stats, NumberReader& read, PlayerFigures& figures) {
    auto& shown = figures.captions;
    shown[lblCRec] = stats[CRecWins] + "-" + stats[CRecLosses];
    if (IsBlank(stats[CRecWins]))
        return;
    const double wins = read(CRecWins), games = read(CGames);
    if (games <= 0)
        shown[lblCRecPct] = "";
    else if (wins <= 0)
        shown[lblCRecPct] = ".000";
    else
        shown[lblCRecPct] = read.Shown(wins / games, ".000");
}

// The arrays of one sheet of the "HITS" frame, and the line at each of its indexes.
struct Sheet {
    Line (*line)(int index);
    HitsArray::Id avg, rnk, high, prob;
};
constexpr Sheet Sheets[] = {
    {LeftSheetLine, HitsArray::lblLeftAvg, HitsArray::lblLeftRnk, HitsArray::lblLeftHigh,
     HitsArray::lblLeftProb},
    {RightSheetLine, HitsArray::lblRightAvg, HitsArray::lblRightRnk, HitsArray::lblRightHigh,
     HitsArray::lblRightProb},
};

void HitsFigures(const StatsRecord& stats, NumberReader& read, double completed, PlayerFigures& figures) {
    for (const Sheet& sheet : Sheets)
        for (int index = 0; index < HitsRows; ++index) {
            const Line line = sheet.line(index);
            const auto k = static_cast<std::size_t>(index);
            figures.hits[sheet.avg][k] = FormatText(stats[Avg(line)], "0.00");
            figures.hits[sheet.rnk][k] = stats[Rnk(line)];
            figures.hits[sheet.high][k] = stats[High(line)];
            // The total rows have no hit rate.
            figures.hits[sheet.prob][k] = index == 0 ? "-" : read.Percent(read(Prb(line)), completed);
        }
}

// The skill evaluation reads the lines' highs and averages, the competition games and the best game
// as numbers: they must hold numbers before the evaluation may be offered.
void ReadForTheSkillEvaluation(NumberReader& read) {
    for (int index = 1; index < HitsRows; ++index)
        for (Line line : {LeftSheetLine(index), RightSheetLine(index)}) {
            read(High(line));
            read(Avg(line));
        }
    read(CGames);
    read(OHighScore);
}

} // namespace

std::optional<PlayerFigures> QualifiedFigures(const StatsRecord& stats, double completedTotal) {
    NumberReader read(stats);
    PlayerFigures figures = ClearedFigures();
    const double completed = read(OGComplete);
    OverallFigures(stats, read, completed, completedTotal, figures);
    for (const Summary& summary : Summaries)
        if (stats[summary.field] != "0")
            figures.captions[summary.caption] =
                summary.pattern ? FormatText(stats[summary.field], summary.pattern) : stats[summary.field];
    CompetitionRecord(stats, read, figures);
    HitsFigures(stats, read, completed, figures);
    ReadForTheSkillEvaluation(read);
    if (read.Failed())
        return std::nullopt;
    return figures;
}

} // namespace mk
