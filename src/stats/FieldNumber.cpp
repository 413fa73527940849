#include "stats/FieldNumber.h"

#include <cstdint>

#include "util/Numbers.h"

namespace mk {
namespace {

// Every power of ten up to 10^22 is exact in a double, and so is every whole number up to 2^53;
// dividing one by the other then rounds once, exactly as a full decimal conversion does.
constexpr double ExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int MaxExactDecimals = 22;
constexpr std::uint64_t MaxExactWhole = std::uint64_t{1} << 53;

} // namespace

double FieldNumber(const std::string& text) {
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end && *p == ' ')
        ++p;
    while (end > p && end[-1] == ' ')
        --end;
    bool negative = false;
    if (p < end && (*p == '-' || *p == '+'))
        negative = *p++ == '-';
    std::uint64_t whole = 0;
    int decimals = 0;
    bool digits = false;
    bool point = false;
    for (; p < end; ++p) {
        if (*p == '.' && !point) {
            point = true;
            continue;
        }
        if (*p < '0' || *p > '9' || whole > (MaxExactWhole - 9) / 10)
            return Val(text); // exponents, long mantissas and errors take the general road
        whole = whole * 10 + static_cast<std::uint64_t>(*p - '0');
        digits = true;
        if (point && ++decimals > MaxExactDecimals)
            return Val(text);
    }
    if (!digits)
        return Val(text);
    const double value = static_cast<double>(whole) / ExactPowersOfTen[decimals];
    return negative ? -value : value;
}

} // namespace mk
