#include "core/stats/ReceivedGameFolds.h"

#include "core/records/TableCount.h"
#include "core/records/Words.h"
#include "core/stats/PlayerRanking.h"
#include "core/stats/StatisticsEngine.h"
#include "core/stats/StatsFold.h"

namespace mk {

ReceivedGameFolds::ReceivedGameFolds(World& world) : world_(world) {
    const RecordStore& store = world.store;
    const int count = CheckedCount(store.StatsCount, StatsCapacity);
    firstRecordOf_.reserve(static_cast<std::size_t>(count));
    for (int i = 1; i <= count; ++i)
        firstRecordOf_.emplace(store.StatsRecords[i][StatsField::Player], i);
}

void ReceivedGameFolds::Fold() {
    RecordStore& store = world_.store;
    const GameRecord& game = store.GameRecords[world_.GameToFold];
    const auto found = firstRecordOf_.find(game[GameField::Player]);
    if (found == firstRecordOf_.end()) {
        const int before = store.StatsCount;
        owed_ = FoldGameRecord(world_, 0) || owed_;
        if (store.StatsCount > before)
            firstRecordOf_.emplace(game[GameField::Player], store.StatsCount);
        return;
    }
    const int record = found->second;
    StatsRecord& stats = store.StatsRecords[record];
    if (!owed_) {
        owed_ = FoldGameRecord(world_, record);
        return;
    }
    // The record as the owed pass would rank it, kept until the fold has shown whether it loses a rank.
    const StatsRecord before = stats;
    const CompetingCategories ranked = RankedCategories(before);
    if (!FoldGameRecord(world_, record) || (ranked & ~RankedCategories(stats)).none())
        return;
    stats = before;
    Rank();
    owed_ = FoldGameRecord(world_, record);
}

void ReceivedGameFolds::Rank() {
    if (!owed_)
        return;
    UpdateStatistics(world_, FoldMode::JustRank);
    owed_ = false;
}

} // namespace mk
