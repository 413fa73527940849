#include "stats/RankOrderSort.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <utility>

namespace mk {

void RankOrderSorter::Sort(std::vector<Standing>& candidates, Best best) {
    const std::size_t n = candidates.size();
    auto& keys = keys_;
    auto& keysSorted = keysSorted_;
    auto& sorted = sorted_;
    keys.resize(n);
    keysSorted.resize(n);
    sorted.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const auto bits = std::bit_cast<std::uint64_t>(candidates[i].value);
        keys[i] = best == Best::Highest ? ~bits : bits;
    }
    // One stable pass per digit of the key, lowest first; a digit that all keys share is passed over.
    constexpr int DigitBits = 11;
    constexpr std::uint64_t DigitMask = (std::uint64_t{1} << DigitBits) - 1;
    for (int shift = 0; shift < 64; shift += DigitBits) {
        std::array<std::size_t, DigitMask + 2> start{};
        for (const std::uint64_t key : keys)
            ++start[((key >> shift) & DigitMask) + 1];
        if (std::find(start.begin(), start.end(), n) != start.end())
            continue;
        for (std::size_t b = 1; b < start.size(); ++b)
            start[b] += start[b - 1];
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t to = start[(keys[i] >> shift) & DigitMask]++;
            sorted[to] = candidates[i];
            keysSorted[to] = keys[i];
        }
        std::swap(candidates, sorted);
        std::swap(keys, keysSorted);
    }
}

} // namespace mk
