/*
 * Returns the IntText of a rank from a table built once on the first call, covering 0 up to the
 * larger of the two capacities.
 */
#include "stats/RankText.h"

#include <algorithm>
#include <vector>

#include "records/RecordTypes.h"
#include "util/Numbers.h"

namespace mk {

const std::string& RankText(int rank) {
    constexpr int Largest = std::max(GameCapacity, StatsCapacity);
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> all(Largest + 1);
        for (int r = 0; r <= Largest; ++r)
            all[static_cast<std::size_t>(r)] = IntText(r);
        return all;
    }();
    // Any rank outside that table throws RunTimeError instead of reading beyond it.
    if (rank < 0 || rank > Largest)
        throw RunTimeError("Subscript out of range");
    return texts[static_cast<std::size_t>(rank)];
}

} // namespace mk
