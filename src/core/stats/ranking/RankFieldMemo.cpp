#include "core/stats/ranking/RankFieldMemo.h"

#include <algorithm>

#include "core/records/RankText.h"
#include "core/stats/ranking/SameText.h"

namespace mk {
namespace {

// The categories in the order of their rank fields in a record, so that a check walks through a
// record in step with memory.
constexpr auto CategoriesByRankField = [] {
    std::array<std::size_t, RankingCategories.size()> categories{};
    for (std::size_t c = 0; c < categories.size(); ++c)
        categories[c] = c;
    std::sort(categories.begin(), categories.end(),
              [](std::size_t a, std::size_t b) { return RankFields[a] < RankFields[b]; });
    return categories;
}();

// The rank whose text the field holds, 0 when it holds none.
int HeldRank(const std::string& field, std::span<const std::string> rankTexts) {
    if (field.empty() || field.size() > rankTexts.back().size() || field[0] == '0')
        return 0;
    std::size_t rank = 0;
    for (const char digit : field) {
        if (digit < '0' || digit > '9')
            return 0;
        rank = rank * 10 + static_cast<std::size_t>(digit - '0');
    }
    return rank < rankTexts.size() && SameText(field, rankTexts[rank]) ? static_cast<int>(rank) : 0;
}

// Beyond this share of the records, the records are walked in order rather than sorted, and changed
// fields are only counted as many.
constexpr std::size_t ManyShare = 16;

// The rank fields to be written are asked for this many records ahead: they lie far apart in the
// table, so each is a wait on memory unless many are on their way at once.
constexpr std::size_t WritePrefetchDistance = 8;

} // namespace

void RankFieldMemo::Resize(int count) {
    const auto rows = static_cast<std::size_t>(count) + 1;
    written_.resize(rows);
    wanted_.resize(rows);
    isTouched_.resize(rows);
}

void RankFieldMemo::Clear() {
    written_.assign(1, {});
    wanted_.assign(1, {});
    isTouched_.assign(1, 0);
    touched_.clear();
    moved_ = {};
    unsure_.clear();
    manyUnsure_ = false;
}

void RankFieldMemo::Compare(const StatsRecord& stats, int record, std::span<const std::string> rankTexts,
                            RankFieldFindings& found) const {
    const auto row = static_cast<std::size_t>(record);
    const Ranks unknown{};
    const Ranks& written = row < written_.size() ? written_[row] : unknown;
    Ranks held{};
    bool holds = false;
    for (const std::size_t c : CategoriesByRankField) {
        const std::string& field = stats.fields[RankFields[c] - 1];
        if (written[c] == 0) {
            held[c] = HeldRank(field, rankTexts);
            holds = holds || held[c] != 0;
        } else if (!SameText(field, rankTexts[static_cast<std::size_t>(written[c])])) {
            found.stale.push_back({record, c});
        }
    }
    if (holds)
        found.held.emplace_back(record, held);
}

void RankFieldMemo::Forget(int record, std::size_t category) {
    written_[static_cast<std::size_t>(record)][category] = 0;
    if (unsure_.size() < written_.size() / ManyShare)
        unsure_.push_back({record, category});
    else
        manyUnsure_ = true;
}

void RankFieldMemo::Learn(int record, const Ranks& held) {
    auto& written = written_[static_cast<std::size_t>(record)];
    for (std::size_t c = 0; c < held.size(); ++c)
        if (held[c] != 0)
            written[c] = held[c];
}

void RankFieldMemo::MarkMoved(std::size_t category, std::ptrdiff_t from, std::ptrdiff_t to) {
    auto& moved = moved_[category];
    const bool nothingYet = moved.second == 0;
    moved.first =
        nothingYet ? static_cast<std::size_t>(from) : std::min(moved.first, static_cast<std::size_t>(from));
    moved.second = std::max(moved.second, static_cast<std::size_t>(to));
}

void RankFieldMemo::Want(const RankOrders& orders, std::size_t category, std::size_t position) {
    const auto record = static_cast<std::size_t>(orders[category][position].record);
    const int rank = static_cast<int>(position) + 1;
    if (written_[record][category] == rank)
        return;
    if (!isTouched_[record]) {
        isTouched_[record] = 1;
        touched_.push_back(static_cast<int>(record));
    }
    wanted_[record][category] = rank;
}

void RankFieldMemo::Gather(const RankOrders& orders) {
    for (std::size_t c = 0; c < RankingCategories.size(); ++c) {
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
}

void RankFieldMemo::WritePart(RecordStore& store, std::size_t part, std::size_t parts) {
    const auto rankTexts = RankTexts();
    const std::size_t first = touched_.size() * part / parts;
    const std::size_t last = touched_.size() * (part + 1) / parts;
    for (std::size_t k = first; k < last; ++k) {
        if (k + WritePrefetchDistance < last) {
            const auto ahead = static_cast<std::size_t>(touched_[k + WritePrefetchDistance]);
            const StatsRecord& coming = store.StatsRecords[touched_[k + WritePrefetchDistance]];
            for (std::size_t c = 0; c < RankingCategories.size(); ++c)
                if (wanted_[ahead][c] != 0)
                    __builtin_prefetch(&coming.fields[RankFields[c] - 1], 1);
        }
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
        isTouched_[record] = 0;
    }
}

} // namespace mk
