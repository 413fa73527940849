#include "core/util/Numbers.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "core/platform/RunTimeError.h"
#include "core/util/Text.h"

namespace mk {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Decimal digits and exponent of a value rounded to 15 significant digits: value = 0.d1d2..d15 x 10^exp.
struct Decimal {
    bool negative = false;
    std::string digits; // 15 digits, the first non-zero unless the value is zero
    int exponent = 0;
};

Decimal toDecimal(double value) {
    // An infinite or undefined value comes only from a division by zero, which the run time refuses.
    if (!std::isfinite(value))
        throw RunTimeError("Overflow");
    Decimal d;
    // Correctly rounded like "%.14e", without the C library's slower formatting.
    char buffer[40];
    *std::to_chars(buffer, buffer + sizeof buffer - 1, value, std::chars_format::scientific, 14).ptr = '\0';
    const char* p = buffer;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    for (; *p && *p != 'e'; ++p)
        if (isDigit(*p))
            d.digits.push_back(*p);
    d.exponent = std::atoi(p + 1) + 1;
    if (d.digits.find_first_not_of('0') == std::string::npos)
        d.negative = false;
    return d;
}

// The value with the given number of decimals, halves away from zero, as "-12.340".
std::string fixed(double value, int decimals) {
    Decimal d = toDecimal(value);
    // Digits of the integer part and the decimals, all as one digit string with a point position.
    const int keep = d.exponent + decimals; // significant digits kept
    std::string digits;
    int pointAt = d.exponent; // number of digits before the point
    if (keep <= 0) {
        // Every significant digit lies below the last decimal kept.
        const bool roundUp = keep == 0 && d.digits[0] >= '5';
        digits = roundUp ? "1" : "0";
        pointAt = roundUp ? 1 - decimals : 1;
    } else {
        digits = d.digits.substr(0, static_cast<std::size_t>(std::min(keep, 15)));
        digits.resize(static_cast<std::size_t>(keep), '0');
        if (keep < 15 && d.digits[static_cast<std::size_t>(keep)] >= '5') {
            int i = keep - 1;
            while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9')
                digits[static_cast<std::size_t>(i--)] = '0';
            if (i >= 0) {
                ++digits[static_cast<std::size_t>(i)];
            } else {
                digits.insert(digits.begin(), '1');
                ++pointAt;
            }
        }
    }
    std::string integer, fraction;
    if (pointAt <= 0) {
        integer = "0";
        fraction = std::string(static_cast<std::size_t>(-pointAt), '0') + digits;
    } else {
        integer = digits.substr(0, static_cast<std::size_t>(pointAt));
        fraction = digits.substr(static_cast<std::size_t>(pointAt));
    }
    fraction.resize(static_cast<std::size_t>(decimals), '0');
    std::string result = integer + (decimals > 0 ? "." + fraction : "");
    bool zero = result.find_first_not_of("0.") == std::string::npos;
    return (d.negative && !zero ? "-" : "") + result;
}

struct Date {
    int month, day, year;
};

// A whole number of one to four digits, nothing else.
std::optional<int> datePart(const std::string& text) {
    if (text.empty() || text.size() > 4)
        return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (!isDigit(c))
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// A stored "m/d/yyyy" that names a real day ("0/0/0000", the mark of no date, does not).
std::optional<Date> readDate(const std::string& text) {
    const auto first = text.find('/');
    const auto second = first == std::string::npos ? first : text.find('/', first + 1);
    if (second == std::string::npos)
        return std::nullopt;
    const auto month = datePart(text.substr(0, first));
    const auto day = datePart(text.substr(first + 1, second - first - 1));
    const auto year = datePart(text.substr(second + 1));
    if (!month || !day || !year || *month < 1 || *month > 12 || *year < 100)
        return std::nullopt;
    const bool leap = (*year % 4 == 0 && *year % 100 != 0) || *year % 400 == 0;
    const int days[] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (*day < 1 || *day > days[*month - 1])
        return std::nullopt;
    return Date{*month, *day, *year};
}

// Every power of ten up to 10^22 is exact in a double, and so is every whole number up to 2^53;
// dividing one by the other then rounds once, exactly as a full decimal conversion does. The stored
// numbers ("17", "50.3333333333333") are nearly all of this plain form, and whole tables of them are
// read at once.
constexpr double ExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int MaxExactDecimals = 22;
constexpr std::uint64_t MaxExactWhole = std::uint64_t{1} << 53;

// Digits with at most one point, blanks around and a sign allowed; nothing for any other text (which
// the full conversion then reads or refuses).
std::optional<double> plainDecimal(const std::string& text) {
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
    const char* first = p;
    for (; p < end && isDigit(*p); ++p)
        whole = whole * 10 + static_cast<std::uint64_t>(*p - '0');
    std::ptrdiff_t count = p - first;
    std::ptrdiff_t decimals = 0;
    if (p < end && *p == '.') {
        const char* fraction = ++p;
        for (; p < end && isDigit(*p); ++p)
            whole = whole * 10 + static_cast<std::uint64_t>(*p - '0');
        decimals = p - fraction;
        count += decimals;
    }
    // Up to 19 digits cannot overflow the word; beyond 2^53 the whole number may not be exact.
    if (p != end || count == 0 || count > 19 || whole > MaxExactWhole || decimals > MaxExactDecimals)
        return std::nullopt;
    const double value = static_cast<double>(whole) / ExactPowersOfTen[decimals];
    return negative ? -value : value;
}

} // namespace

std::optional<double> TryVal(const std::string& text) {
    if (const auto plain = plainDecimal(text))
        return plain;
    std::string t = TrimSpaces(text);
    if (t.empty())
        return std::nullopt;
    std::size_t i = 0;
    bool negative = false;
    if (t[i] == '+' || t[i] == '-')
        negative = t[i++] == '-';
    // Only plain decimal notation with an optional exponent: no hex, no inf, no nan.
    std::size_t j = i;
    bool digits = false;
    while (j < t.size() && isDigit(t[j]))
        ++j, digits = true;
    if (j < t.size() && t[j] == '.')
        for (++j; j < t.size() && isDigit(t[j]); ++j)
            digits = true;
    if (!digits)
        return std::nullopt;
    if (j < t.size() && (t[j] == 'e' || t[j] == 'E')) {
        std::size_t k = j + 1;
        if (k < t.size() && (t[k] == '+' || t[k] == '-'))
            ++k;
        if (k == t.size() || !isDigit(t[k]))
            return std::nullopt;
        while (k < t.size() && isDigit(t[k]))
            ++k;
        j = k;
    }
    if (j != t.size())
        return std::nullopt;
    double value = 0;
    const char* begin = t.data() + i;
    auto [end, error] = std::from_chars(begin, t.data() + t.size(), value);
    if (error == std::errc::result_out_of_range)
        return std::nullopt;
    if (error != std::errc() || end != t.data() + t.size())
        return std::nullopt;
    return negative ? -value : value;
}

double Val(const std::string& text) {
    auto value = TryVal(text);
    if (!value)
        throw RunTimeError("Type mismatch");
    return *value;
}

std::string NumText(double value) {
    if (value == 0)
        return "0";
    Decimal d = toDecimal(value);
    std::string digits = d.digits;
    digits.erase(digits.find_last_not_of('0') + 1);
    std::string result;
    const int length = static_cast<int>(digits.size());
    if (d.exponent > 15 || d.exponent < -14) {
        // Scientific form, as the run time writes very large and very small values.
        result = digits.substr(0, 1);
        if (length > 1)
            result += "." + digits.substr(1);
        int e = d.exponent - 1;
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "E%c%02d", e < 0 ? '-' : '+', std::abs(e));
        result += buffer;
    } else if (d.exponent <= 0) {
        result = "0." + std::string(static_cast<std::size_t>(-d.exponent), '0') + digits;
    } else if (d.exponent >= length) {
        result = digits + std::string(static_cast<std::size_t>(d.exponent - length), '0');
    } else {
        result = digits.substr(0, static_cast<std::size_t>(d.exponent)) + "." +
                 digits.substr(static_cast<std::size_t>(d.exponent));
    }
    return (d.negative ? "-" : "") + result;
}

double StoredValue(double value) {
    if (!std::isfinite(value))
        throw RunTimeError("Overflow");
    // The 15 significant digits that NumText writes, read back.
    char buffer[40];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14).ptr;
    double stored = 0;
    if (std::from_chars(buffer, end, stored).ec != std::errc())
        throw RunTimeError("Type mismatch");
    return stored;
}

std::string IntText(long long value) {
    return std::to_string(value);
}

std::string Format(double value, const std::string& pattern) {
    const auto point = pattern.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(pattern.size() - point - 1);
    std::string result = fixed(value, decimals);
    if (!pattern.empty() && pattern[0] == '.') {
        // No digit before the point when the integer part is zero.
        const bool negative = result[0] == '-';
        const std::string body = negative ? result.substr(1) : result;
        if (body.rfind("0.", 0) == 0)
            result = (negative ? "-" : "") + body.substr(1);
    }
    return result;
}

std::string FormatText(const std::string& text, const std::string& pattern) {
    if (pattern == "m/yyyy") {
        const auto date = readDate(text);
        return date ? std::to_string(date->month) + "/" + std::to_string(date->year) : text;
    }
    auto value = TryVal(text);
    return value ? Format(*value, pattern) : text;
}

} // namespace mk
