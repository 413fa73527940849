#include <gtest/gtest.h>

#include "core/game/DiceCup.h"

namespace mk {
namespace {

// A typed die is put right in its box: only a number from 1 to 6 stays as typed.
TEST(TypedDie, ANumberOutOfRangeIsBroughtInAndANonNumberBeepsAndBecomesOne) {
    struct Case {
        std::string typed;
        std::string shown;
        bool beep;
    };
    const Case cases[] = {
        {"1", "", false},  {"6", "", false},  {" 4", "", false}, {"4.5", "", false},
        {"7", "6", false}, {"9", "6", false}, {"0", "1", false}, {"-3", "1", false},
        {"x", "1", true},  {"", "1", true},   {"+", "1", true},
    };
    for (const Case& c : cases) {
        const TypedDie corrected = CorrectTypedDie(c.typed);
        EXPECT_EQ(corrected.shown, c.shown) << '"' << c.typed << '"';
        EXPECT_EQ(corrected.beep, c.beep) << '"' << c.typed << '"';
    }
}

} // namespace
} // namespace mk
