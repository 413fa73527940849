#include "core/stats/ReceivedGameFolds.h"

#include "core/records/Words.h"
#include "core/stats/PlayerRanking.h"
#include "core/stats/StatisticsEngine.h"
#include "core/stats/StatsFold.h"

namespace mk {

void ReceivedGameFolds::Fold(int firstRecord) {
    if (!firstRecord || !owed_) {
        owed_ = FoldGameRecord(world_, firstRecord) || owed_;
        return;
    }
    // The record as the owed pass would rank it, kept until the fold has shown whether it loses a rank.
    StatsRecord& stats = world_.store.StatsRecords[firstRecord];
    const StatsRecord before = stats;
    const CompetingCategories ranked = RankedCategories(before);
    if (!FoldGameRecord(world_, firstRecord) || (ranked & ~RankedCategories(stats)).none())
        return;
    stats = before;
    Rank();
    owed_ = FoldGameRecord(world_, firstRecord);
}

void ReceivedGameFolds::Rank() {
    if (!owed_)
        return;
    UpdateStatistics(world_, FoldMode::JustRank);
    owed_ = false;
}

} // namespace mk
