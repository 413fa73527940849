#pragma once
// What the rank fields of the statistics records hold: the rank whose text each field held after the
// last ranking (or was found holding before it), so that a ranking writes only the fields whose rank
// changed. Every remembered field is compared again before each ranking, so a field changed by
// anything else in between is written again.

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/records/World.h"
#include "core/stats/PlayerRanking.h"
#include "core/stats/ranking/RankOrderSort.h"

namespace mk {

using RankOrders = std::array<std::vector<Standing>, RankingCategories.size()>;

// The rank of every category, in column order (0: none).
using Ranks = std::array<int, RankingCategories.size()>;

// What a comparison of records' rank fields with the memo found, in record order.
struct RankFieldFindings {
    // Fields that no longer hold what was written into them, as (record, category).
    std::vector<std::pair<int, std::size_t>> stale;
    // Fields not known to the memo whose text is the text of a rank: a record's ranks, 0 where not.
    std::vector<std::pair<int, Ranks>> held;
};

class RankFieldMemo {
  public:
    // Follows records 1..count.
    void Resize(int count);
    void Clear();

    // Compares the record's rank fields with what the memo knows of them (nothing for a record it
    // does not follow yet). Only reads, so that parts of the table can be compared at the same time.
    void Compare(const StatsRecord& stats, int record, std::span<const std::string> rankTexts,
                 RankFieldFindings& found) const;
    // Forgets what was written into the field, and keeps it as unsure.
    void Forget(int record, std::size_t category);
    // Takes the ranks that the record's unknown fields hold (the first ranking of a table that was
    // ranked when it was saved finds nearly every rank in place), so that they are not written again.
    void Learn(int record, const Ranks& held);
    // The fields found changed, (record, category), until the next Write; once they are many (so
    // many that every place is better looked at), only that.
    const std::vector<std::pair<int, std::size_t>>& Unsure() const { return unsure_; }
    bool ManyUnsure() const { return manyUnsure_; }

    // Positions from to to (not included) of the category's order hold other records than at the last
    // writing.
    void MarkMoved(std::size_t category, std::ptrdiff_t from, std::ptrdiff_t to);
    // The record at the position of the category's order is to get its rank, unless it holds it.
    void Want(const RankOrders& orders, std::size_t category, std::size_t position);

    // Writing, in three steps: the ranks wanted and those of every moved position are gathered by
    // record, in record order; the records are written in parts (parts of a few records each can be
    // written at the same time, since no two parts share a record); then the gathering is over.
    void Gather(const RankOrders& orders);
    void WritePart(RecordStore& store, std::size_t part, std::size_t parts);
    void EndWriting() { touched_.clear(); }
    // The records gathered to be written.
    std::size_t Gathered() const { return touched_.size(); }

  private:
    std::vector<Ranks> written_{1}; // 0: not known
    std::vector<Ranks> wanted_{1};  // 0: none
    std::vector<int> touched_;      // the records that have a wanted rank
    std::vector<char> isTouched_{0};
    std::array<std::pair<std::size_t, std::size_t>, RankingCategories.size()> moved_{}; // none while to is 0
    std::vector<std::pair<int, std::size_t>> unsure_;
    bool manyUnsure_ = false;
};

} // namespace mk
