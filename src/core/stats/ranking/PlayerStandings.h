#pragma once
// What the statistics records bring to a ranking: each record's completed games and, for a qualified
// record, its value in every category where it competes, with every category's candidates kept in
// rank order; who qualifies, the values, who competes and the order are the rule's (PlayerRanking.h).
// Kept from one ranking to the next, so that a ranking after a fold re-reads, re-sorts and
// rewrites only what changed; every text it was read from, and every rank text it wrote, is compared
// on each update, so whatever changed the records in between, the standings always follow the records
// as they are.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/records/World.h"
#include "core/stats/PlayerRanking.h"
#include "core/stats/ranking/RankFieldMemo.h"
#include "core/stats/ranking/RankOrderSort.h"

namespace mk {

class PlayerStandings {
  public:
    // Follows records 1..count. A value that is no number (in a qualified record's category, its
    // competition wins, or any record's completed games) is a RunTimeError; the standings are then
    // emptied and nothing else has changed.
    void Update(const RecordStore& store, int count);

    // Writes each candidate's rank into its rank field, where the field does not hold it already.
    void WriteRanks(RecordStore& store);

    double CompletedGames(int record) const { return records_[static_cast<std::size_t>(record)].completed; }

    // The last record carrying the name, 0 when none does.
    int LastRecordOf(const std::string& name) const;

  private:
    // Player, OGComplete, CRecWins and the category sources, in ascending order (Player first).
    static constexpr std::size_t TrackedFields = 3 + RankingCategories.size() - 1;
    static const std::array<std::size_t, TrackedFields> Tracked;
    // Every field the sweep over the records reads, tracked texts and rank fields, in ascending order.
    static const std::vector<std::size_t> Swept;

    struct RecordStanding {
        // The tracked texts one after the other, text t ending at ends[t]: one block per record keeps
        // the comparisons close together in memory.
        std::string texts;
        std::array<std::uint32_t, TrackedFields> ends{};
        std::string_view Text(std::size_t t) const {
            const std::uint32_t begin = t == 0 ? 0 : ends[t - 1];
            return {texts.data() + begin, ends[t] - begin};
        }
        double completed = 0;
        CompetingCategories competes;
        CategoryValues values{};
    };

    // What the sweep found in one range of records, in record order. Aligned apart, so that the
    // threads filling two of them do not share a line of memory.
    struct alignas(64) SweepPart {
        std::vector<std::pair<int, RecordStanding>> changed; // read anew
        RankFieldFindings rankFields;
    };

    static bool SameTexts(const RecordStanding& standing, const StatsRecord& stats);
    static RecordStanding Read(const StatsRecord& stats);
    // Compares records 1..count with the standings (known of them) and reads the records that
    // changed, into parts_; only reads the standings. A value that is no number is thrown as the
    // first one in record order.
    void Sweep(const RecordStore& store, int count, int known);
    void SweepRange(const RecordStore& store, int first, int last, int count, int known,
                    SweepPart& part) const;
    void Clear();
    // The record's entries leave their places for their new ones (none when a standing is missing).
    void Move(const RecordStanding* before, const RecordStanding* after, int record);
    void SortAll();
    void IndexNames();

    std::vector<RecordStanding> records_{1}; // entry 0 unused
    // Kept between updates for their room.
    std::vector<SweepPart> parts_;
    std::array<RankOrderSorter, RankingCategories.size()> sorters_;
    RankOrders orders_;
    RankFieldMemo rankFields_;
    std::unordered_map<std::string, int> lastRecordOf_;
};

} // namespace mk
