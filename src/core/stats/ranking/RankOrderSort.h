#pragma once
// Sorting a category's candidates into rank order.

#include <cstdint>
#include <vector>

#include "core/stats/PlayerRanking.h"

namespace mk {

// A radix sort on the values' bit patterns, which order like the values themselves when above 0: a
// full table's 24 categories are sorted in a few milliseconds. It gives the order of RanksBefore: a
// stable sort, best value first, of candidates added in record order. The candidates are gathered into the
// sorter and taken out in order, so that sorters of different categories can work at the same time
// without touching the orders; their room is kept from one sort to the next.
class RankOrderSorter {
  public:
    // Starts anew: best value first, equal values in the order they are added.
    void Start(Best best);
    // Every value is above 0.
    void Add(const Standing& candidate);
    void Sort();
    // The candidates in rank order.
    void Into(std::vector<Standing>& order) const;

  private:
    struct Keyed {
        std::uint64_t key;
        int record;
    };
    Best best_ = Best::Highest;
    std::vector<Keyed> keyed_, sorted_;
};

} // namespace mk
