/*
 * Keeps, across calls, each statistics record's tracked texts and ranking values, and per ranking
 * category an order of the competing records, so that only what changed is re-read, moved and
 * rewritten. Update reads every record first, skipping those whose tracked texts match the kept
 * copy, then moves changed entries one at a time or re-sorts everything when too many changed, and
 * re-indexes names when a name changed. WriteRanks turns the moved stretches of each order, and
 * rank fields found altered, into wanted ranks, and writes only the ranks that differ from those
 * last written.
 */
#include "stats/PlayerStandings.h"

#include <algorithm>
#include <utility>

#include "stats/RankText.h"
#include "stats/RecordPrefetch.h"
#include "stats/SameText.h"
#include "util/Numbers.h"
#include "util/Text.h"

namespace mk {
namespace {

// Positions in Tracked and in a standing's texts: the three fixed fields first, then the category
// sources.
enum TrackedPosition : std::size_t { PlayerText, CompletedText, WinsText, FirstSourceText };

// A blank value stands for 0, which never ranks.
double CategoryValue(const std::string& text) {
    // Text that TryVal cannot read is 0 when blank; anything else goes to Val, which raises its
    // run-time error for a non-number.
    if (const auto value = TryVal(text))
        return *value;
    return IsBlank(text) ? 0 : Val(text);
}

bool Competes(const RankingCategory& category, double value) {
    // A lowest-wins value must also lie below AverageRankCeiling. A NaN fails both tests and never
    // competes.
    if (category.best == Best::LowestAboveZero)
        return value > 0 && value < AverageRankCeiling;
    return value > 0;
}

// Best first; equal values in record order.
bool RanksBefore(const RankingCategory& category, const Standing& a, const Standing& b) {
    if (a.value != b.value)
        return category.best == Best::Highest ? a.value > b.value : a.value < b.value;
    // The record number breaks ties, so no two entries compare equal: for Highest, 7 (record 4)
    // comes before 7 (record 9), and both come before 5.
    return a.record < b.record;
}

// Where the standing belongs in the category's order (or stands, when it is there).
std::vector<Standing>::iterator Place(std::vector<Standing>& order, std::size_t category,
                                      const Standing& standing) {
    // Needs the order sorted by RanksBefore. Because entries never tie, an entry already in the
    // order is found exactly at its own place.
    return std::lower_bound(order.begin(), order.end(), standing,
                            [category](const Standing& a, const Standing& b) {
                                return RanksBefore(RankingCategories[category], a, b);
                            });
}

constexpr auto RankFieldsAscending = [] {
    auto fields = RankFields;
    std::sort(fields.begin(), fields.end());
    return fields;
}();

// Changes beyond this share of the records are cheaper to sort anew than to move one by one.
constexpr int SortAllShare = 16;

} // namespace

const std::array<std::size_t, PlayerStandings::TrackedFields> PlayerStandings::Tracked = [] {
    std::array<std::size_t, TrackedFields> fields{StatsField::Player, StatsField::OGComplete,
                                                  StatsField::CRecWins};
    // A category whose source is 0 reads no field and takes no slot.
    std::size_t next = FirstSourceText;
    for (const RankingCategory& category : RankingCategories)
        if (category.source != 0)
            fields[next++] = category.source;
    return fields;
}();

const std::vector<std::size_t> PlayerStandings::Swept = [] {
    // Every field that Update compares or checks, sorted for the prefetch two records ahead.
    std::vector<std::size_t> fields(PlayerStandings::Tracked.begin(), PlayerStandings::Tracked.end());
    fields.insert(fields.end(), RankFields.begin(), RankFields.end());
    std::sort(fields.begin(), fields.end());
    return fields;
}();

bool PlayerStandings::SameTexts(const RecordStanding& standing, const StatsRecord& stats) {
    for (std::size_t t = 0; t < TrackedFields; ++t)
        if (!SameText(stats.fields[Tracked[t] - 1], standing.Text(t)))
            return false;
    return true;
}

PlayerStandings::RecordStanding PlayerStandings::Read(const StatsRecord& stats) {
    RecordStanding standing;
    for (std::size_t t = 0; t < TrackedFields; ++t) {
        // The tracked texts share one string, and ends[t] is its length just after text t.
        standing.texts += stats[Tracked[t]];
        standing.ends[t] = static_cast<std::uint32_t>(standing.texts.size());
    }
    standing.texts.append(TextPadding, '\0');
    // Val raises its error on a blank or non-numeric count, and Update answers that error with a
    // full Clear.
    standing.completed = Val(stats[StatsField::OGComplete]);
    // Written as a negation so that a NaN count also returns here, before any category value is
    // read.
    if (!(standing.completed > QualifyingGames))
        return standing;
    for (std::size_t c = 0; c < RankingCategories.size(); ++c)
        if (c != WinRatioColumn)
            standing.values[c] = CategoryValue(stats[RankingCategories[c].source]);
    // The win ratio takes part only with wins and competition games above 0, and competes as the
    // value that its stored text reads back as.
    const std::string& wins = stats[StatsField::CRecWins];
    const double games = standing.values[CompetitionGamesColumn];
    if (!IsBlank(wins)) {
        const double winCount = Val(wins);
        if (winCount > 0 && games > 0)
            standing.values[WinRatioColumn] = StoredValue(winCount / games);
    }
    for (std::size_t c = 0; c < RankingCategories.size(); ++c)
        standing.competes[c] = Competes(RankingCategories[c], standing.values[c]);
    return standing;
}

void PlayerStandings::Clear() {
    // Slot 0 stays as a placeholder because records are numbered from 1. With one slot, the next
    // Update knows no record and reads them all.
    records_.assign(1, RecordStanding{});
    written_.assign(1, {});
    wanted_.assign(1, {});
    isTouched_.assign(1, 0);
    touched_.clear();
    moved_ = {};
    unsure_.clear();
    for (auto& order : orders_)
        order.clear();
    lastRecordOf_.clear();
}

void PlayerStandings::Move(const RecordStanding* before, const RecordStanding* after, int record) {
    // before is null for a record just added, and after is null for one removed.
    for (std::size_t c = 0; c < RankingCategories.size(); ++c) {
        auto& order = orders_[c];
        const bool was = before && before->competes[c];
        const bool is = after && after->competes[c];
        const Standing entry{is ? after->values[c] : 0, record};
        if (was && is) {
            // Only the entries between the old and the new place move, by one.
            const auto from = Place(order, c, {before->values[c], record});
            const auto to = Place(order, c, entry);
            // With order 9(r1) 7(r2) 5(r3) 3(r4), highest first, and r1 now 4: from is 0 and to is
            // 3, because the old entry still counts. The shifted stretch therefore ends at 2,
            // where 4 goes, giving 7 5 4 3.
            if (from < to) {
                *std::rotate(from, from + 1, to) = entry;
                MarkMoved(c, from - order.begin(), to - order.begin());
            } else {
                // The entry jumps back to `to`, and the entries from there up to its old place
                // shift down by one. When to equals from, only its value changes.
                std::rotate(to, from, from + 1);
                *to = entry;
                MarkMoved(c, to - order.begin(), from - order.begin() + 1);
            }
        } else if (was) {
            // Every entry after it moves up.
            const auto from = Place(order, c, {before->values[c], record});
            // Marked up to the old size, which WriteRanks clips to the now shorter order.
            MarkMoved(c, from - order.begin(), static_cast<std::ptrdiff_t>(order.size()));
            order.erase(from);
        } else if (is) {
            const auto to = Place(order, c, entry);
            MarkMoved(c, to - order.begin(), static_cast<std::ptrdiff_t>(order.size()) + 1);
            order.insert(to, entry);
        }
    }
}

void PlayerStandings::CheckWrittenRanks(const StatsRecord& stats, int record,
                                        std::span<const std::string> rankTexts) {
    auto& written = written_[static_cast<std::size_t>(record)];
    for (std::size_t c = 0; c < RankingCategories.size(); ++c)
        if (written[c] != 0 &&
            !SameText(stats.fields[RankFields[c] - 1], rankTexts[static_cast<std::size_t>(written[c])])) {
            written[c] = 0;
            unsure_.push_back({record, c});
        }
}

void PlayerStandings::MarkMoved(std::size_t category, std::ptrdiff_t from, std::ptrdiff_t to) {
    auto& moved = moved_[category];
    // moved_ is a half-open range of positions, and an end of 0 means empty. Two separate ranges
    // merge into one that spans both, the gap included.
    const bool nothingYet = moved.second == 0;
    moved.first =
        nothingYet ? static_cast<std::size_t>(from) : std::min(moved.first, static_cast<std::size_t>(from));
    moved.second = std::max(moved.second, static_cast<std::size_t>(to));
}

void PlayerStandings::Want(std::size_t category, std::size_t position) {
    const auto record = static_cast<std::size_t>(orders_[category][position].record);
    const int rank = static_cast<int>(position) + 1;
    // A rank already in the field is not written again.
    if (written_[record][category] == rank)
        return;
    if (!isTouched_[record]) {
        isTouched_[record] = 1;
        touched_.push_back(static_cast<int>(record));
    }
    wanted_[record][category] = rank;
}

void PlayerStandings::WantAt(int record, std::size_t category) {
    if (static_cast<std::size_t>(record) >= records_.size())
        return;
    const auto& standing = records_[static_cast<std::size_t>(record)];
    // A record that does not compete wants no rank, and its field is left as it is.
    if (!standing.competes[category])
        return;
    const auto place = Place(orders_[category], category, {standing.values[category], record});
    Want(category, static_cast<std::size_t>(place - orders_[category].begin()));
}

void PlayerStandings::WriteRanks(RecordStore& store) {
    // Rank fields changed since they were written: their records' places are found again, unless so
    // many changed that every place is looked at anyway.
    if (unsure_.size() > records_.size() / SortAllShare)
        for (std::size_t c = 0; c < RankingCategories.size(); ++c)
            MarkMoved(c, 0, static_cast<std::ptrdiff_t>(orders_[c].size()));
    else
        for (const auto& [record, c] : unsure_)
            WantAt(record, c);
    unsure_.clear();
    for (std::size_t c = 0; c < RankingCategories.size(); ++c) {
        const auto& order = orders_[c];
        // Clipped to the order's size, since a range marked before an erase can run one past its
        // end.
        for (std::size_t position = moved_[c].first; position < std::min(moved_[c].second, order.size());
             ++position)
            Want(c, position);
        moved_[c] = {};
    }
    // Written in record order, which keeps the walk through the large table in step with memory.
    std::sort(touched_.begin(), touched_.end());
    for (std::size_t k = 0; k < touched_.size(); ++k) {
        if (k + PrefetchDistance < touched_.size())
            PrefetchFields(store.StatsRecords[touched_[k + PrefetchDistance]], RankFieldsAscending);
        const int record = touched_[k];
        auto& wanted = wanted_[static_cast<std::size_t>(record)];
        StatsRecord& stats = store.StatsRecords[record];
        for (std::size_t c = 0; c < RankingCategories.size(); ++c)
            if (wanted[c] != 0) {
                stats[RankFields[c]] = RankText(wanted[c]);
                written_[static_cast<std::size_t>(record)][c] = wanted[c];
                wanted[c] = 0;
            }
        // After the loop, touched_, isTouched_ and wanted_ are empty again for the next call.
        isTouched_[static_cast<std::size_t>(record)] = 0;
    }
    touched_.clear();
}

void PlayerStandings::SortAll() {
    for (auto& order : orders_)
        order.clear();
    for (std::size_t i = 1; i < records_.size(); ++i)
        for (std::size_t c = 0; c < RankingCategories.size(); ++c)
            if (records_[i].competes[c])
                orders_[c].push_back({records_[i].values[c], static_cast<int>(i)});
    for (std::size_t c = 0; c < RankingCategories.size(); ++c) {
        auto& order = orders_[c];
        sorter_.Sort(order, RankingCategories[c].best);
        // Marking everything as moved makes WriteRanks check every rank.
        MarkMoved(c, 0, static_cast<std::ptrdiff_t>(order.size()));
    }
}

void PlayerStandings::IndexNames() {
    lastRecordOf_.clear();
    for (std::size_t i = 1; i < records_.size(); ++i)
        lastRecordOf_[std::string(records_[i].Text(PlayerText))] = static_cast<int>(i);
}

void PlayerStandings::Update(const RecordStore& store, int count) {
    const int known = static_cast<int>(records_.size()) - 1;
    // Every record is read before the standings change, so that a value that is no number leaves
    // nothing half done.
    auto& changed = changed_;
    changed.clear();
    const auto rankTexts = RankTexts();
    try {
        for (int i = 1; i <= count; ++i) {
            // Works two stages ahead: the fields of record i + 2·PrefetchDistance, then the texts
            // of record i + PrefetchDistance.
            if (i + 2 * PrefetchDistance <= count)
                PrefetchFields(store.StatsRecords[i + 2 * PrefetchDistance], Swept);
            if (i + PrefetchDistance <= count)
                PrefetchTexts(store.StatsRecords[i + PrefetchDistance], Tracked);
            const StatsRecord& stats = store.StatsRecords[i];
            // A new record is always read; a known one is read only when a tracked text differs.
            if (i > known || !SameTexts(records_[static_cast<std::size_t>(i)], stats))
                changed.emplace_back(i, Read(stats));
            if (i <= known)
                CheckWrittenRanks(stats, i, rankTexts);
        }
    } catch (...) {
        // Clear drops all standings, so the next call rebuilds from the records instead of
        // trusting a half-read state.
        Clear();
        throw;
    }
    bool namesChanged = count != known;
    for (const auto& [i, standing] : changed)
        namesChanged = namesChanged || i > known ||
                       standing.Text(PlayerText) != records_[static_cast<std::size_t>(i)].Text(PlayerText);
    const bool sortAll =
        static_cast<int>(changed.size()) + std::max(known - count, 0) > std::max(count, known) / SortAllShare;
    // Removed records leave their orders now, while records_ still holds their standings; the
    // resize below drops them.
    for (int i = count + 1; i <= known; ++i)
        if (!sortAll)
            Move(&records_[static_cast<std::size_t>(i)], nullptr, i);
    records_.resize(static_cast<std::size_t>(count) + 1);
    written_.resize(static_cast<std::size_t>(count) + 1);
    wanted_.resize(static_cast<std::size_t>(count) + 1);
    isTouched_.resize(static_cast<std::size_t>(count) + 1);
    for (auto& [i, standing] : changed) {
        RecordStanding& kept = records_[static_cast<std::size_t>(i)];
        if (!sortAll)
            Move(i <= known ? &kept : nullptr, &standing, i);
        kept = std::move(standing);
    }
    if (sortAll)
        SortAll();
    if (namesChanged)
        IndexNames();
}

// 0 means no record carries the name, since records are numbered from 1.
int PlayerStandings::LastRecordOf(const std::string& name) const {
    const auto found = lastRecordOf_.find(name);
    return found == lastRecordOf_.end() ? 0 : found->second;
}

} // namespace mk
