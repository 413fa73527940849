#include <gtest/gtest.h>

#include "common/ClockWindow.h"
#include "core/platform/Clock.h"

namespace mk {
namespace {

// The system clock, read through the C library, gives the texts Qt writes for the same moment.
TEST(ClockTest, TheSystemClockReadsTheLocalDateAndTimeAsTheRecordsHoldThem) {
    test::ClockWindow window;
    const std::string date = Today();
    const std::string time = TimeNow();
    window.close();
    window.expectWithin(date, time);
}

} // namespace
} // namespace mk
