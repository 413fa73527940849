#include "core/stats/ranking/RankOrderSort.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <utility>

namespace mk {
namespace {

constexpr int DigitBits = 11;
constexpr std::uint64_t DigitMask = (std::uint64_t{1} << DigitBits) - 1;
constexpr int Digits = (64 + DigitBits - 1) / DigitBits;

// The key orders best first; it turns back into the value.
std::uint64_t KeyBits(std::uint64_t bits, Best best) {
    return best == Best::Highest ? ~bits : bits;
}

} // namespace

void RankOrderSorter::Start(Best best) {
    best_ = best;
    keyed_.clear();
}

void RankOrderSorter::Add(const Standing& candidate) {
    keyed_.push_back({KeyBits(std::bit_cast<std::uint64_t>(candidate.value), best_), candidate.record});
}

void RankOrderSorter::Sort() {
    const std::size_t n = keyed_.size();
    sorted_.resize(n);
    // Every digit's counts in one walk through the keys.
    std::array<std::array<std::size_t, DigitMask + 2>, Digits> starts{};
    for (const Keyed& k : keyed_)
        for (int d = 0; d < Digits; ++d)
            ++starts[static_cast<std::size_t>(d)][((k.key >> (d * DigitBits)) & DigitMask) + 1];
    // One stable pass per digit of the key, lowest first; a digit that all keys share is passed over.
    for (int d = 0; d < Digits; ++d) {
        auto& start = starts[static_cast<std::size_t>(d)];
        if (std::find(start.begin(), start.end(), n) != start.end())
            continue;
        for (std::size_t b = 1; b < start.size(); ++b)
            start[b] += start[b - 1];
        const int shift = d * DigitBits;
        for (const Keyed& k : keyed_)
            sorted_[start[(k.key >> shift) & DigitMask]++] = k;
        std::swap(keyed_, sorted_);
    }
}

void RankOrderSorter::Into(std::vector<Standing>& order) const {
    order.resize(keyed_.size());
    for (std::size_t i = 0; i < keyed_.size(); ++i)
        order[i] = {std::bit_cast<double>(KeyBits(keyed_[i].key, best_)), keyed_[i].record};
}

} // namespace mk
