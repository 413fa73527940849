/*
 * Keeps a cached standing for each statistics record between ranking passes, along with one sorted
 * order per category of the records that compete in it. Update sweeps the store and rereads only
 * the records whose tracked texts changed. It then moves those entries within the orders, or
 * rebuilds every order with SortAll once too many changed. Moves and sorts mark the order
 * positions that shift, and WriteRanks writes the rank fields at those positions into the store.
 * Records count from 1, and every loop over records_ starts at 1.
 */
#include "core/stats/ranking/PlayerStandings.h"

#include <algorithm>
#include <utility>

#include "core/records/RankText.h"
#include "core/records/RecordPrefetch.h"
#include "core/stats/ranking/SameText.h"
#include "core/util/Numbers.h"
#include "core/util/TableRanges.h"

namespace mk {
namespace {

// Player is the first of the tracked fields, which are in ascending order so that a comparison walks
// through a record in step with memory.
constexpr std::size_t PlayerText = 0;

// Where the standing belongs in the category's order (or stands, when it is there).
std::vector<Standing>::iterator Place(std::vector<Standing>& order, std::size_t category,
                                      const Standing& standing) {
    // The standing must carry the value that the order holds for that record, so Move finds an old
    // entry with the previous value.
    return std::lower_bound(order.begin(), order.end(), standing,
                            [category](const Standing& a, const Standing& b) {
                                return RanksBefore(RankingCategories[category], a, b);
                            });
}

// Changes beyond this share of the records are cheaper to sort anew than to move one by one.
constexpr int SortAllShare = 16;

} // namespace

// Holds the player, the completed count, the wins and each nonzero category source; the win
// ratio's source 0 is covered by CRecWins and by CGames, itself a source.
const std::array<std::size_t, PlayerStandings::TrackedFields> PlayerStandings::Tracked = [] {
    std::array<std::size_t, TrackedFields> fields{StatsField::Player, StatsField::OGComplete,
                                                  StatsField::CRecWins};
    std::size_t next = 3;
    for (const RankingCategory& category : RankingCategories)
        if (category.source != 0)
            fields[next++] = category.source;
    std::sort(fields.begin(), fields.end());
    return fields;
}();

// The tracked fields plus every rank field, sorted: the fields SweepRange prefetches two distances
// ahead, since the sweep reads both.
const std::vector<std::size_t> PlayerStandings::Swept = [] {
    std::vector<std::size_t> fields(PlayerStandings::Tracked.begin(), PlayerStandings::Tracked.end());
    fields.insert(fields.end(), RankFields.begin(), RankFields.end());
    std::sort(fields.begin(), fields.end());
    return fields;
}();

bool PlayerStandings::SameTexts(const RecordStanding& standing, const StatsRecord& stats) {
    // Field numbers start at 1 while fields is indexed from 0; the first differing text ends the
    // comparison.
    for (std::size_t t = 0; t < TrackedFields; ++t)
        if (!SameText(stats.fields[Tracked[t] - 1], standing.Text(t)))
            return false;
    return true;
}

PlayerStandings::RecordStanding PlayerStandings::Read(const StatsRecord& stats) {
    RecordStanding standing;
    standing.texts.reserve(256);
    // Concatenates the tracked texts into one buffer, with ends[t] holding the offset just past
    // field t.
    for (std::size_t t = 0; t < TrackedFields; ++t) {
        standing.texts += stats[Tracked[t]];
        standing.ends[t] = static_cast<std::uint32_t>(standing.texts.size());
    }
    standing.completed = Val(stats[StatsField::OGComplete]);
    if (!Qualifies(standing.completed))
        return standing;
    standing.values = ReadCategoryValues(stats);
    standing.competes = Competing(standing.values);
    return standing;
}

void PlayerStandings::Clear() {
    // Leaves only entry 0, so known becomes 0 and the next Update reads every record as new.
    records_.assign(1, RecordStanding{});
    rankFields_.Clear();
    for (auto& order : orders_)
        order.clear();
    lastRecordOf_.clear();
}

void PlayerStandings::Move(const RecordStanding* before, const RecordStanding* after, int record) {
    for (std::size_t c = 0; c < RankingCategories.size(); ++c) {
        auto& order = orders_[c];
        const bool was = before && before->competes[c];
        const bool is = after && after->competes[c];
        const Standing entry{is ? after->values[c] : 0, record};
        if (was && is) {
            // Only the entries between the old and the new place move, by one.
            const auto from = Place(order, c, {before->values[c], record});
            const auto to = Place(order, c, entry);
            // Example: from at 1 and to at 4, in an order that still holds the old entry. Entries
            // 2 and 3 shift to 1 and 2, the rotate returns position 3, and the new entry goes
            // there; positions 1 to 3 change.
            if (from < to) {
                *std::rotate(from, from + 1, to) = entry;
                rankFields_.MarkMoved(c, from - order.begin(), to - order.begin());
            } else {
                std::rotate(to, from, from + 1);
                *to = entry;
                rankFields_.MarkMoved(c, to - order.begin(), from - order.begin() + 1);
            }
        } else if (was) {
            // Every entry after it moves up.
            const auto from = Place(order, c, {before->values[c], record});
            // Marked before the erase, while size still counts the removed entry.
            rankFields_.MarkMoved(c, from - order.begin(), static_cast<std::ptrdiff_t>(order.size()));
            order.erase(from);
        } else if (is) {
            const auto to = Place(order, c, entry);
            rankFields_.MarkMoved(c, to - order.begin(), static_cast<std::ptrdiff_t>(order.size()) + 1);
            order.insert(to, entry);
        }
    }
}

void PlayerStandings::WriteRanks(RecordStore& store) {
    // Rank fields changed since they were written are written again at their records' places, unless
    // so many changed that every place is looked at anyway.
    if (rankFields_.ManyUnsure()) {
        // With too many unsure fields, every position of every order is marked instead of locating
        // each record.
        for (std::size_t c = 0; c < RankingCategories.size(); ++c)
            rankFields_.MarkMoved(c, 0, static_cast<std::ptrdiff_t>(orders_[c].size()));
    } else {
        for (const auto& [record, c] : rankFields_.Unsure()) {
            if (static_cast<std::size_t>(record) >= records_.size())
                continue;
            const RecordStanding& standing = records_[static_cast<std::size_t>(record)];
            // A record that no longer competes in c has no position there to want.
            if (standing.competes[c])
                rankFields_.Want(orders_, c,
                                 static_cast<std::size_t>(Place(orders_[c], c, {standing.values[c], record}) -
                                                          orders_[c].begin()));
        }
    }
    rankFields_.Gather(orders_);
    // The records lie far apart in the large table: their fields are written a few ranges at a time.
    const int records = static_cast<int>(rankFields_.Gathered());
    const std::size_t parts = RangeCount(records);
    ForParts(records, parts, [&](std::size_t part) { rankFields_.WritePart(store, part, parts); });
    rankFields_.EndWriting();
}

void PlayerStandings::SortAll() {
    // Each category has its own sorter and only reads records_, so the categories are separate
    // parts; orders_ is filled afterwards, one category at a time.
    const auto sortCategory = [this](std::size_t c) {
        RankOrderSorter& sorter = sorters_[c];
        sorter.Start(RankingCategories[c].best);
        for (std::size_t i = 1; i < records_.size(); ++i)
            if (records_[i].competes[c])
                sorter.Add({records_[i].values[c], static_cast<int>(i)});
        sorter.Sort();
    };
    ForParts(static_cast<int>(records_.size()) - 1, RankingCategories.size(), sortCategory);
    for (std::size_t c = 0; c < RankingCategories.size(); ++c) {
        sorters_[c].Into(orders_[c]);
        rankFields_.MarkMoved(c, 0, static_cast<std::ptrdiff_t>(orders_[c].size()));
    }
}

void PlayerStandings::IndexNames() {
    lastRecordOf_.clear();
    // A later record of the same name overwrites an earlier one, so the map keeps the last.
    for (std::size_t i = 1; i < records_.size(); ++i)
        lastRecordOf_[std::string(records_[i].Text(PlayerText))] = static_cast<int>(i);
}

void PlayerStandings::SweepRange(const RecordStore& store, int first, int last, int count, int known,
                                 SweepPart& part) const {
    const auto rankTexts = RankTexts();
    for (int i = first; i <= last; ++i) {
        // Stats records are prefetched two distances ahead and their tracked texts one ahead, with
        // the cached texts when that record is already known.
        if (i + 2 * PrefetchDistance <= count)
            PrefetchFields(store.StatsRecords[i + 2 * PrefetchDistance], Swept);
        if (i + PrefetchDistance <= count) {
            PrefetchTexts(store.StatsRecords[i + PrefetchDistance], Tracked);
            if (i + PrefetchDistance <= known)
                __builtin_prefetch(records_[static_cast<std::size_t>(i + PrefetchDistance)].texts.data());
        }
        const StatsRecord& stats = store.StatsRecords[i];
        // A record past known is new; any other is reread only when a tracked text differs.
        // Results go to part, leaving records_ and orders_ untouched until Update applies them.
        if (i > known || !SameTexts(records_[static_cast<std::size_t>(i)], stats))
            part.changed.emplace_back(i, Read(stats));
        rankFields_.Compare(stats, i, rankTexts, part.rankFields);
    }
}

void PlayerStandings::Sweep(const RecordStore& store, int count, int known) {
    parts_.resize(RangeCount(count));
    for (auto& part : parts_) {
        part.changed.clear();
        part.rankFields.stale.clear();
        part.rankFields.held.clear();
    }
    ForRanges(count, [&](std::size_t part, int first, int last) {
        SweepRange(store, first, last, count, known, parts_[part]);
    });
}

void PlayerStandings::Update(const RecordStore& store, int count) {
    const int known = static_cast<int>(records_.size()) - 1;
    // Every record is read before the standings change, so that a value that is no number leaves
    // nothing half done.
    try {
        Sweep(store, count, known);
    } catch (...) {
        // After a failed sweep the cached standings are dropped, so the next Update reads every
        // record as new.
        Clear();
        throw;
    }
    std::size_t changed = 0;
    // A different count, or a new or renamed player, makes the name index be rebuilt at the end.
    bool namesChanged = count != known;
    for (const SweepPart& part : parts_) {
        changed += part.changed.size();
        for (const auto& [i, standing] : part.changed)
            namesChanged =
                namesChanged || i > known ||
                standing.Text(PlayerText) != records_[static_cast<std::size_t>(i)].Text(PlayerText);
        for (const auto& [record, c] : part.rankFields.stale)
            rankFields_.Forget(record, c);
    }
    // Example: known and count 1000, 70 changed: 70 > 1000 / 16 = 62, so every order is sorted
    // anew; 60 changes would be moved one by one. Removed records count as changes.
    const bool sortAll =
        static_cast<int>(changed) + std::max(known - count, 0) > std::max(count, known) / SortAllShare;
    // Removed records leave the orders before records_ shrinks, since Move reads their old values
    // there.
    for (int i = count + 1; i <= known; ++i)
        if (!sortAll)
            Move(&records_[static_cast<std::size_t>(i)], nullptr, i);
    records_.resize(static_cast<std::size_t>(count) + 1);
    rankFields_.Resize(count);
    for (const SweepPart& part : parts_)
        for (const auto& [record, held] : part.rankFields.held)
            rankFields_.Learn(record, held);
    for (SweepPart& part : parts_)
        for (auto& [i, standing] : part.changed) {
            RecordStanding& kept = records_[static_cast<std::size_t>(i)];
            // Move runs before kept is overwritten, as it finds the old entry by kept's values; a
            // new record passes no before.
            if (!sortAll)
                Move(i <= known ? &kept : nullptr, &standing, i);
            kept = std::move(standing);
        }
    // Runs after every standing is stored, so it sorts the new values.
    if (sortAll)
        SortAll();
    if (namesChanged)
        IndexNames();
}

int PlayerStandings::LastRecordOf(const std::string& name) const {
    const auto found = lastRecordOf_.find(name);
    return found == lastRecordOf_.end() ? 0 : found->second;
}

} // namespace mk
