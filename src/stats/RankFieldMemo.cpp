/*
 * Remembers, for each record and ranking category, the rank whose text was last written into that
 * record's rank field, so a ranking writes only the fields that changed. Check compares the
 * remembered fields with the record, forgets any that differ and lists them as unsure, or only
 * sets a flag once they pass a sixteenth of the rows. MarkMoved widens a range of positions for
 * each category, and Want queues one record whose rank differs from the one written. Write turns
 * the moved ranges into wants, writes the queued texts in record order and clears everything
 * queued. Resize must cover every record number before any of the other calls.
 */
#include "stats/RankFieldMemo.h"

#include <algorithm>

#include "stats/RankText.h"
#include "stats/RecordPrefetch.h"
#include "stats/SameText.h"

namespace mk {
namespace {

// The rank field numbers in ascending order, which is the order the prefetch walks a record's
// fields.
constexpr auto RankFieldsAscending = [] {
    auto fields = RankFields;
    std::sort(fields.begin(), fields.end());
    return fields;
}();

// The categories in the order of their rank fields in a record, so that a check walks through a
// record in step with memory.
constexpr auto CategoriesByRankField = [] {
    // Starts as the identity 0..n-1 and is then reordered by each category's field number.
    std::array<std::size_t, RankingCategories.size()> categories{};
    for (std::size_t c = 0; c < categories.size(); ++c)
        categories[c] = c;
    std::sort(categories.begin(), categories.end(),
              [](std::size_t a, std::size_t b) { return RankFields[a] < RankFields[b]; });
    return categories;
}();

// Beyond this share of the records, the records are walked in order rather than sorted, and changed
// fields are only counted as many.
constexpr std::size_t ManyShare = 16;

} // namespace

void RankFieldMemo::Resize(int count) {
    // One row more than count, because record numbers index the rows directly from 1 and row 0 is
    // never used.
    const auto rows = static_cast<std::size_t>(count) + 1;
    written_.resize(rows);
    wanted_.resize(rows);
    isTouched_.resize(rows);
}

void RankFieldMemo::Clear() {
    // Leaves only the unused row 0, so Resize is needed again before any record is checked.
    written_.assign(1, {});
    wanted_.assign(1, {});
    isTouched_.assign(1, 0);
    touched_.clear();
    moved_ = {};
    unsure_.clear();
    manyUnsure_ = false;
}

void RankFieldMemo::Check(const StatsRecord& stats, int record, std::span<const std::string> rankTexts) {
    auto& written = written_[static_cast<std::size_t>(record)];
    for (const std::size_t c : CategoriesByRankField)
        if (written[c] != 0 &&
            !SameText(stats.fields[RankFields[c] - 1], rankTexts[static_cast<std::size_t>(written[c])])) {
            // Forgotten fields read as unknown, so the next Want for them always queues a write.
            written[c] = 0;
            // With 1601 rows, up to 100 fields are listed; from the 101st on, only manyUnsure_ is
            // set.
            if (unsure_.size() < written_.size() / ManyShare)
                unsure_.push_back({record, c});
            else
                manyUnsure_ = true;
        }
}

void RankFieldMemo::MarkMoved(std::size_t category, std::ptrdiff_t from, std::ptrdiff_t to) {
    auto& moved = moved_[category];
    // A second of 0 means no range yet, so from is taken as it is instead of through min.
    const bool nothingYet = moved.second == 0;
    moved.first =
        nothingYet ? static_cast<std::size_t>(from) : std::min(moved.first, static_cast<std::size_t>(from));
    // Ranges only grow: marking 5..9 and then 2..4 leaves 2..9.
    moved.second = std::max(moved.second, static_cast<std::size_t>(to));
}

void RankFieldMemo::Want(const RankOrders& orders, std::size_t category, std::size_t position) {
    const auto record = static_cast<std::size_t>(orders[category][position].record);
    // Position 0 of an order is rank 1.
    const int rank = static_cast<int>(position) + 1;
    if (written_[record][category] == rank)
        return;
    // isTouched_ keeps each record in touched_ at most once, however many categories want it.
    if (!isTouched_[record]) {
        isTouched_[record] = 1;
        touched_.push_back(static_cast<int>(record));
    }
    wanted_[record][category] = rank;
}

void RankFieldMemo::Write(RecordStore& store, const RankOrders& orders) {
    for (std::size_t c = 0; c < RankingCategories.size(); ++c) {
        // Clipped to the order's current size, so a range marked past the order's end reads
        // nothing beyond it.
        const auto end = std::min(moved_[c].second, orders[c].size());
        for (std::size_t position = moved_[c].first; position < end; ++position)
            Want(orders, c, position);
        moved_[c] = {};
    }
    unsure_.clear();
    manyUnsure_ = false;
    // Written in record order, which keeps the walk through the large table in step with memory.
    if (touched_.size() > isTouched_.size() / ManyShare) {
        touched_.clear();
        for (std::size_t record = 1; record < isTouched_.size(); ++record)
            if (isTouched_[record])
                touched_.push_back(static_cast<int>(record));
    } else {
        std::sort(touched_.begin(), touched_.end());
    }
    const auto rankTexts = RankTexts();
    for (std::size_t k = 0; k < touched_.size(); ++k) {
        // Fetches the fields of the record PrefetchDistance places ahead while this one is
        // written.
        if (k + PrefetchDistance < touched_.size())
            PrefetchFields(store.StatsRecords[touched_[k + PrefetchDistance]], RankFieldsAscending);
        const auto record = static_cast<std::size_t>(touched_[k]);
        StatsRecord& stats = store.StatsRecords[touched_[k]];
        for (std::size_t c = 0; c < RankingCategories.size(); ++c) {
            int& wanted = wanted_[record][c];
            if (wanted != 0) {
                stats[RankFields[c]] = rankTexts[static_cast<std::size_t>(wanted)];
                written_[record][c] = wanted;
                wanted = 0;
            }
        }
        // Cleared here so the next round's Want adds the record to touched_ again.
        isTouched_[record] = 0;
    }
    touched_.clear();
}

} // namespace mk
