/*
 * Checks the number text helpers: Val reads text to a double and throws RunTimeError on anything
 * else, TryVal reports the same failure as false, NumText writes a double as text of fifteen
 * significant digits, Format and FormatText write by pattern, and StoredValue must equal a value
 * after a trip through NumText and Val. The random tests use fixed seeds, so a failure repeats.
 */
#include <charconv>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>

#include "core/platform/RunTimeError.h"
#include "core/util/Numbers.h"

namespace mk {
namespace {

TEST(NumbersTest, ValReadsNumbersWithBlanksAroundAndRefusesOthers) {
    EXPECT_EQ(Val(" 17 "), 17);
    EXPECT_EQ(Val("-2.5"), -2.5);
    EXPECT_EQ(Val(".5"), 0.5);
    EXPECT_EQ(Val("1E3"), 1000);
    // Only the space counts as a blank, so a leading tab fails, as do an exponent that overflows a
    // double, inf, nan and hex.
    for (const char* bad : {"", "   ", "abc", "1x", "inf", "nan", "0x10", "1 2", "-", ".", "+", "1.2.3",
                            "12a", " - 5", "\t5", "1e999"})
        EXPECT_THROW(Val(bad), RunTimeError) << bad;
}

// At fifteen digits 100/3 ends in ...333, and 0.1 + 0.2, held as 0.30000000000000004, rounds back
// to 0.3.
TEST(NumbersTest, NumTextWritesFifteenSignificantDigitsWithoutTrailingZeros) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {{7, "7"},
                 {7.0, "7"},
                 {2.5, "2.5"},
                 {-0.125, "-0.125"},
                 {100.0 / 3, "33.3333333333333"},
                 {0.1 + 0.2, "0.3"},
                 {0, "0"},
                 {1234567, "1234567"},
                 {2.0 / 3, "0.666666666666667"}};
    for (const auto& c : cases)
        EXPECT_EQ(NumText(c.value), c.text) << c.value;
}

// The double nearest 2.675 lies just below it, so 2.68 needs the half taken at the decimal value;
// 9.95 to one place carries into a new digit, and a pattern starting with the point shows no zero
// before it, as .750 against 0.750.
TEST(NumbersTest, FormatRoundsHalvesAwayFromZero) {
    struct Case {
        double value;
        const char* pattern;
        const char* text;
    } cases[] = {{2.675, "0.00", "2.68"},
                 {-2.675, "0.00", "-2.68"},
                 {0.75, ".000", ".750"},
                 {0.75, "0.000", "0.750"},
                 {12.3456, "#0.000", "12.346"},
                 {9.95, "0.0", "10.0"},
                 {0.5, "0", "1"},
                 {-0.5, "0", "-1"},
                 {0.0004, "0.000", "0.000"},
                 {0.0005, "0.000", "0.001"},
                 {1.5, ".000", "1.500"},
                 {10.0, "0.0", "10.0"},
                 {99.99, "0.0", "100.0"},
                 {0.04, "0", "0"}};
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.value, c.pattern), c.text) << c.value << " " << c.pattern;
}

// 2/29/2023 stays as written because 2023 has no February 29, and so does month 13; with a number
// pattern, text that reads as a number is formatted and other text is shown as it is.
TEST(NumbersTest, FormatTextShowsDatesAsMonthAndYearAndLeavesOtherTextAlone) {
    struct Case {
        const char* text;
        const char* pattern;
        const char* shown;
    } cases[] = {
        {"3/14/2026", "m/yyyy", "3/2026"},
        {"03/01/2026", "m/yyyy", "3/2026"},
        {"12/31/1999", "m/yyyy", "12/1999"},
        {"2/29/2024", "m/yyyy", "2/2024"},
        {"0/0/0000", "m/yyyy", "0/0/0000"}, // the mark of no date is no date
        {"2/29/2023", "m/yyyy", "2/29/2023"},
        {"13/1/2026", "m/yyyy", "13/1/2026"},
        {"n/a", "m/yyyy", "n/a"},
        {"1/2", "m/yyyy", "1/2"},
        {"1/x/2026", "m/yyyy", "1/x/2026"},
        {"n/a", "0.00", "n/a"},
        {"3.14159", "0.00", "3.14"},
        {" 7 ", "0.0", "7.0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatText(c.text, c.pattern), c.shown) << c.text << " " << c.pattern;
}

TEST(NumbersTest, ValueFromADivisionByZeroIsARunTimeErrorNotAText) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (double value : {inf, -inf, nan}) {
        EXPECT_THROW(NumText(value), RunTimeError);
        EXPECT_THROW(Format(value, "0.00"), RunTimeError);
    }
}

TEST(NumbersTest, NumTextAndValRoundTripStoredValues) {
    for (double value : {0.0, 1.0, -1.0, 0.5, 104.0, 9999999.0, 187.333333333333, 1e-5, 123456789012345.0})
        EXPECT_EQ(Val(NumText(value)), value) << value;
    // Zero's sign is dropped; 1e15 needs sixteen digits, so it is written with an exponent; 1e-320
    // is subnormal and held just under 1e-320, so its text starts with 9.
    EXPECT_EQ(NumText(-0.0), "0");
    EXPECT_EQ(NumText(1e15), "1E+15");
    EXPECT_EQ(NumText(1e-320).substr(0, 2), "9.");
}

TEST(NumbersTest, ValAcceptsTheOtherDecimalSpellings) {
    EXPECT_EQ(Val("5."), 5);
    EXPECT_EQ(Val("+3"), 3);
    EXPECT_EQ(Val("-0"), 0);
    EXPECT_EQ(Val("2.5e-1"), 0.25);
    EXPECT_FALSE(TryVal("1e"));
    EXPECT_FALSE(TryVal("1e400"));
    EXPECT_FALSE(TryVal("+-5"));
}

// The correctly rounded value of a text of digits, point and sign, for comparing Val's quick road with.
double ExactDecimal(const std::string& text) {
    // The sign is taken off before from_chars, which does not accept a leading plus, and put back
    // after, so "-0" gives negative zero.
    const bool negative = text[0] == '-';
    const std::size_t start = text[0] == '-' || text[0] == '+' ? 1 : 0;
    double value = 0;
    std::from_chars(text.data() + start, text.data() + text.size(), value);
    return negative ? -value : value;
}

void ExpectExactlyRead(const std::string& text) {
    const double value = Val(text);
    const double expected = ExactDecimal(text);
    // Bits are compared, not values, so Val must give negative zero for "-0" where EXPECT_EQ would
    // accept either zero.
    EXPECT_EQ(std::memcmp(&value, &expected, sizeof value), 0) << '"' << text << "\" " << value;
}

TEST(NumbersTest, ValReadsPlainDecimalsCorrectlyRounded) {
    for (const char* text :
         {"0", "17", "-2.5", "+4", ".5", "5.", "-0", "50.3333333333333", "0.666666666666667",
          "9007199254740993", "900719925474099.3", "0.1", "0.30000000000000004",
          "123456789012345678901234567890", "0.00000000000000000000001"})
        ExpectExactlyRead(text);
    std::mt19937_64 random(3);
    // Digit runs of every length around the point, so that each is read in eights and singles.
    for (int i = 0; i < 20000; ++i) {
        std::string text = i % 3 ? "" : "-";
        const auto length = 1 + random() % 30;
        // point runs from 0 to length; at length no k matches it, so that text has no point at
        // all.
        const auto point = random() % (length + 1);
        for (std::size_t k = 0; k < length; ++k) {
            if (k == point)
                text += '.';
            text += static_cast<char>('0' + random() % 10);
        }
        ExpectExactlyRead(text);
    }
    std::uniform_real_distribution<double> any(-1e6, 1e6);
    for (int i = 0; i < 20000; ++i)
        ExpectExactlyRead(
            NumText(i % 2 ? any(random) : static_cast<double>(random() % 100000) / (1 + random() % 999)));
}

TEST(NumbersTest, StoredValueIsWhatTheStoredTextReadsBackAs) {
    std::mt19937_64 random(4);
    for (int i = 0; i < 20000; ++i) {
        // Quotients of small whole numbers, most with no short decimal form, so StoredValue must
        // round them exactly as the text trip does.
        const double value = static_cast<double>(random() % 1000) / (1 + static_cast<double>(random() % 997));
        EXPECT_EQ(StoredValue(value), Val(NumText(value))) << value;
    }
    for (double value : {1.0 / 3, 2.0 / 3, 1e15 / 7, -5.0 / 9, 1e-7 / 3, 0.0})
        EXPECT_EQ(StoredValue(value), Val(NumText(value))) << value;
}

} // namespace
} // namespace mk
