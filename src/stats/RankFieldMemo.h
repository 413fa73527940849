#pragma once
// What the rank fields of the statistics records hold: the rank whose text each field held after the
// last ranking, so that a ranking writes only the fields whose rank changed. Every remembered field is
// compared again before each ranking, so a field changed by anything else in between is written again.

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "records/World.h"
#include "stats/RankOrderSort.h"
#include "stats/RankingCategories.h"

namespace mk {

using RankOrders = std::array<std::vector<Standing>, RankingCategories.size()>;

class RankFieldMemo {
  public:
    // Follows records 1..count.
    void Resize(int count);
    void Clear();

    // Adds the fields of the record that no longer hold what was written into them to stale, as
    // (record, category). Only reads, so that parts of the table can be compared at the same time.
    void FindStale(const StatsRecord& stats, int record, std::span<const std::string> rankTexts,
                   std::vector<std::pair<int, std::size_t>>& stale) const;
    // Forgets what was written into the field, and keeps it as unsure.
    void Forget(int record, std::size_t category);
    // The fields found changed, (record, category), until the next Write; once they are many (so
    // many that every place is better looked at), only that.
    const std::vector<std::pair<int, std::size_t>>& Unsure() const { return unsure_; }
    bool ManyUnsure() const { return manyUnsure_; }

    // Positions from to to (not included) of the category's order hold other records than at the last
    // writing.
    void MarkMoved(std::size_t category, std::ptrdiff_t from, std::ptrdiff_t to);
    // The record at the position of the category's order is to get its rank, unless it holds it.
    void Want(const RankOrders& orders, std::size_t category, std::size_t position);

    // Writes the ranks wanted and those of every moved position, in record order.
    void Write(RecordStore& store, const RankOrders& orders);

  private:
    using Ranks = std::array<int, RankingCategories.size()>;
    std::vector<Ranks> written_{1}; // 0: not known
    std::vector<Ranks> wanted_{1};  // 0: none
    std::vector<int> touched_;      // the records that have a wanted rank
    std::vector<char> isTouched_{0};
    std::array<std::pair<std::size_t, std::size_t>, RankingCategories.size()> moved_{}; // none while to is 0
    std::vector<std::pair<int, std::size_t>> unsure_;
    bool manyUnsure_ = false;
};

} // namespace mk
