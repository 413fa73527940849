/*
 * Pins down the number helpers' text rules. Val reads decimal text with blanks around it and
 * throws RunTimeError on anything else, NumText writes up to fifteen significant digits without
 * trailing zeros, Format rounds halves away from zero to a pattern, and FormatText shows dates as
 * month and year, formats numeric text and passes other text through.
 */
#include <gtest/gtest.h>

#include "ui/RunTimeError.h"
#include "util/Numbers.h"

namespace mk {
namespace {

TEST(NumbersTest, ValReadsNumbersWithBlanksAroundAndRefusesOthers) {
    EXPECT_EQ(Val(" 17 "), 17);
    EXPECT_EQ(Val("-2.5"), -2.5);
    EXPECT_EQ(Val(".5"), 0.5);
    EXPECT_EQ(Val("1E3"), 1000);
    for (const char* bad : {"", "   ", "abc", "1x", "inf", "nan", "0x10", "1 2", "-", "."})
        EXPECT_THROW(Val(bad), RunTimeError) << bad;
}

// As a double, 0.1 + 0.2 is 0.30000000000000004, yet fifteen significant digits show "0.3". 2/3
// ends in 7 because the sixteenth digit rounds up.
TEST(NumbersTest, NumTextWritesFifteenSignificantDigitsWithoutTrailingZeros) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {{7, "7"},           {7.0, "7"},      {2.5, "2.5"},      {-0.125, "-0.125"},
                 {100.0 / 3, "33.3333333333333"}, {0.1 + 0.2, "0.3"}, {0, "0"}, {1234567, "1234567"},
                 {2.0 / 3, "0.666666666666667"}};
    for (const auto& c : cases)
        EXPECT_EQ(NumText(c.value), c.text) << c.value;
}

// The double nearest 2.675 lies slightly below it, so "2.68" requires rounding that does not
// follow the exact binary value. Also, ".000" drops the leading zero, 9.95 carries into a new
// digit, and 0.0004 rounds to zero.
TEST(NumbersTest, FormatRoundsHalvesAwayFromZero) {
    struct Case {
        double value;
        const char* pattern;
        const char* text;
    } cases[] = {{2.675, "0.00", "2.68"},   {-2.675, "0.00", "-2.68"}, {0.75, ".000", ".750"},
                 {0.75, "0.000", "0.750"},  {12.3456, "#0.000", "12.346"}, {9.95, "0.0", "10.0"},
                 {0.5, "0", "1"},           {-0.5, "0", "-1"},          {0.0004, "0.000", "0.000"},
                 {0.0005, "0.000", "0.001"}, {1.5, ".000", "1.500"},    {10.0, "0.0", "10.0"},
                 {99.99, "0.0", "100.0"},   {0.04, "0", "0"}};
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.value, c.pattern), c.text) << c.value << " " << c.pattern;
}

TEST(NumbersTest, FormatTextShowsDatesAsMonthAndYearAndLeavesOtherTextAlone) {
    EXPECT_EQ(FormatText("3/14/2026", "m/yyyy"), "3/2026");
    EXPECT_EQ(FormatText("n/a", "0.00"), "n/a");
    EXPECT_EQ(FormatText("3.14159", "0.00"), "3.14");
}

} // namespace
} // namespace mk
