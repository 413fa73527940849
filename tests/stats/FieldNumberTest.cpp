// Reading field numbers in bulk must give exactly what the standard conversion gives.

#include <cstring>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "stats/FieldNumber.h"
#include "ui/RunTimeError.h"
#include "util/Numbers.h"

namespace mk {
namespace {

// Texts the standard conversion refuses must make FieldNumber throw RunTimeError. Accepted values
// are compared bit for bit, so 0 and -0 count as different.
void ExpectSameAsVal(const std::string& text) {
    const auto expected = TryVal(text);
    if (!expected) {
        EXPECT_THROW(FieldNumber(text), RunTimeError) << '"' << text << '"';
        return;
    }
    const double value = FieldNumber(text);
    EXPECT_EQ(std::memcmp(&value, &*expected, sizeof value), 0) << '"' << text << '"' << value;
}

TEST(FieldNumberTest, ReadsEveryTextExactlyAsTheStandardConversionDoes) {
    // The list covers surrounding blanks, signs, bare points, exponents, digits beyond a double's
    // precision that need rounding, an out-of-range exponent, and malformed texts, so that both
    // readers must agree on each one.
    for (const char* text : {"0",
                             "17",
                             " 17 ",
                             "-2.5",
                             "+4",
                             ".5",
                             "5.",
                             "-0",
                             "50.3333333333333",
                             "0.666666666666667",
                             "9007199254740993",
                             "900719925474099.3",
                             "1E3",
                             "2.5e-3",
                             "0.1",
                             "0.30000000000000004",
                             "123456789012345678901234567890",
                             "0.00000000000000000000001",
                             "1.7976931348623157e308",
                             "1e999",
                             "",
                             "  ",
                             "-",
                             ".",
                             "+",
                             "1.2.3",
                             "12a",
                             " - 5",
                             "1 2",
                             "\t5",
                             "inf",
                             "nan",
                             "0x10"})
        ExpectSameAsVal(text);
}

TEST(FieldNumberTest, ReadsComputedValuesExactlyAsTheStandardConversionDoes) {
    // The fixed seed makes every run repeatable. Even i gives quotients of integers, which have
    // long decimal expansions, and odd i gives uniform values within plus or minus one million.
    // Only the written text is read back, so the test does not need NumText to give back the exact
    // value.
    std::mt19937_64 random(3);
    std::uniform_real_distribution<double> any(-1e6, 1e6);
    for (int i = 0; i < 20000; ++i) {
        const double value =
            i % 2 ? any(random) : static_cast<double>(random() % 100000) / (1 + random() % 999);
        ExpectSameAsVal(NumText(value));
    }
}

} // namespace
} // namespace mk
