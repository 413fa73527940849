// Each value is read once and each category sorted once, so a pass over a full table takes
// milliseconds where a pass per rank would visit every record once for every rank handed out.

#include "stats/PlayerRanking.h"

#include <algorithm>
#include <vector>

#include "stats/ExperienceLevels.h"
#include "stats/RankText.h"
#include "stats/RankingCategories.h"
#include "stats/TableCount.h"
#include "util/Numbers.h"
#include "util/Text.h"

namespace mk {
namespace {

struct Candidate {
    double value;
    int record;
};

using Candidates = std::array<std::vector<Candidate>, RankingCategories.size()>;

// A blank value stands for 0, which never ranks.
double CategoryValue(const std::string& text) {
    return IsBlank(text) ? 0 : Val(text);
}

bool Competes(const RankingCategory& category, double value) {
    if (category.best == Best::LowestAboveZero)
        return value > 0 && value < AverageRankCeiling;
    return value > 0;
}

// The win ratio takes part only with wins and competition games above 0; it competes as the value
// its stored text would read back as.
bool WinRatio(const StatsRecord& stats, double games, double& ratio) {
    const std::string& wins = stats[StatsField::CRecWins];
    if (IsBlank(wins))
        return false;
    const double winCount = Val(wins);
    if (!(winCount > 0 && games > 0))
        return false;
    ratio = Val(NumText(winCount / games));
    return true;
}

void AddCandidates(const StatsRecord& stats, int record, Candidates& candidates) {
    const double games = CategoryValue(stats[RankingCategories[CompetitionGamesColumn].source]);
    for (std::size_t c = 0; c < RankingCategories.size(); ++c) {
        const RankingCategory& category = RankingCategories[c];
        double value = 0;
        if (c == WinRatioColumn) {
            if (!WinRatio(stats, games, value))
                continue;
        } else {
            value = CategoryValue(stats[category.source]);
        }
        if (Competes(category, value))
            candidates[c].push_back({value, record});
    }
}

void HandOutRanks(RecordStore& store, const RankingCategory& category, std::vector<Candidate>& candidates) {
    const bool highest = category.best == Best::Highest;
    std::sort(candidates.begin(), candidates.end(), [highest](const Candidate& a, const Candidate& b) {
        if (a.value != b.value)
            return highest ? a.value > b.value : a.value < b.value;
        return a.record < b.record;
    });
    for (std::size_t position = 0; position < candidates.size(); ++position)
        store.StatsRecords[candidates[position].record][category.rank] =
            RankText(static_cast<int>(position) + 1);
}

} // namespace

void RankPlayers(RecordStore& store) {
    const int count = CheckedCount(store.StatsCount, StatsCapacity);
    std::vector<double> completedGames(static_cast<std::size_t>(count) + 1);
    Candidates candidates;
    for (int i = 1; i <= count; ++i) {
        const StatsRecord& stats = store.StatsRecords[i];
        const double completed = Val(stats[StatsField::OGComplete]);
        completedGames[static_cast<std::size_t>(i)] = completed;
        if (completed > QualifyingGames)
            AddCandidates(stats, i, candidates);
    }
    for (std::size_t c = 0; c < RankingCategories.size(); ++c)
        HandOutRanks(store, RankingCategories[c], candidates[c]);
    SetExperienceLevels(store, completedGames);
}

} // namespace mk
