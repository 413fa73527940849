/*
 * Sorts candidates by value with an LSD radix sort on the doubles' 64 bits, taken in 11-bit
 * digits. All digits are counted in one pass, then each digit that does not have every key in the
 * same bucket gets one stable scatter pass.
 */
#include "stats/RankOrderSort.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <utility>

namespace mk {
namespace {

constexpr int DigitBits = 11;
constexpr std::uint64_t DigitMask = (std::uint64_t{1} << DigitBits) - 1;
// Six digits, since 6 × 11 = 66 covers 64 bits; the top digit holds only 4 bits.
constexpr int Digits = (64 + DigitBits - 1) / DigitBits;

} // namespace

void RankOrderSorter::Sort(std::vector<Standing>& candidates, Best best) {
    const std::size_t n = candidates.size();
    keyed_.resize(n);
    sorted_.resize(n);
    // Every digit's counts in one walk through the keys.
    std::array<std::array<std::size_t, DigitMask + 2>, Digits> starts{};
    for (std::size_t i = 0; i < n; ++i) {
        const auto bits = std::bit_cast<std::uint64_t>(candidates[i].value);
        // Inverting the bits makes larger values give smaller keys, so an ascending sort puts the
        // highest first.
        const std::uint64_t key = best == Best::Highest ? ~bits : bits;
        keyed_[i] = {key, candidates[i].record};
        for (int d = 0; d < Digits; ++d)
            ++starts[static_cast<std::size_t>(d)][((key >> (d * DigitBits)) & DigitMask) + 1];
    }
    // One stable pass per digit of the key, lowest first; a digit that all keys share is passed over.
    for (int d = 0; d < Digits; ++d) {
        auto& start = starts[static_cast<std::size_t>(d)];
        // A count equal to n means every key falls in one bucket, and the pass would change
        // nothing.
        if (std::find(start.begin(), start.end(), n) != start.end())
            continue;
        for (std::size_t b = 1; b < start.size(); ++b)
            start[b] += start[b - 1];
        const int shift = d * DigitBits;
        for (const Keyed& k : keyed_)
            sorted_[start[(k.key >> shift) & DigitMask]++] = k;
        // After each pass keyed_ holds the result, which is why the copy-back below reads keyed_.
        std::swap(keyed_, sorted_);
    }
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint64_t key = keyed_[i].key;
        // Inverts back to recover the original bit pattern for Best::Highest.
        candidates[i] = {std::bit_cast<double>(best == Best::Highest ? ~key : key), keyed_[i].record};
    }
}

} // namespace mk
