/*
 * Builds, on the first call, the texts of ranks 0 to 9999 once and hands them out by reference for
 * the rest of the run; any rank outside that range throws "Subscript out of range".
 */
#include "core/records/RankText.h"

#include <algorithm>
#include <vector>

#include "core/records/RecordTypes.h"
#include "core/util/Numbers.h"

namespace mk {

std::span<const std::string> RankTexts() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> all(std::max(GameCapacity, StatsCapacity) + 1);
        for (std::size_t r = 0; r < all.size(); ++r)
            all[r] = IntText(static_cast<long long>(r));
        return all;
    }();
    return texts;
}

const std::string& RankText(int rank) {
    const auto texts = RankTexts();
    if (rank < 0 || static_cast<std::size_t>(rank) >= texts.size())
        throw RunTimeError("Subscript out of range");
    return texts[static_cast<std::size_t>(rank)];
}

} // namespace mk
