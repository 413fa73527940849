#pragma once
// Sorting a category's candidates into rank order.

#include <cstdint>
#include <vector>

#include "stats/RankingCategories.h"

namespace mk {

struct Standing {
    double value;
    int record;
};

// A radix sort on the values' bit patterns, which order like the values themselves when above 0: a
// full table's 24 categories are sorted in a few milliseconds. Its working room is kept from one sort
// to the next.
class RankOrderSorter {
  public:
    // Best value first; equal values stay in the order they come in. Every value is above 0.
    void Sort(std::vector<Standing>& candidates, Best best);

  private:
    struct Keyed {
        std::uint64_t key;
        int record;
    };
    std::vector<Keyed> keyed_, sorted_;
};

} // namespace mk
