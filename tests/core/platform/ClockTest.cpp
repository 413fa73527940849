#include <QDateTime>
#include <gtest/gtest.h>

#include "core/platform/Clock.h"

namespace mk {
namespace {

// The records hold the date and the time as Qt formats them ("M/d/yyyy", "hh:mm:ss"); the system
// clock, read through the C library, gives the same texts.
TEST(ClockTest, TheSystemClockReadsTheLocalDateAndTimeAsTheRecordsHoldThem) {
    const QDateTime before = QDateTime::currentDateTime();
    const std::string date = Today();
    const std::string time = TimeNow();
    const QDateTime after = QDateTime::currentDateTime();
    const auto dateText = [](const QDateTime& at) { return at.date().toString("M/d/yyyy").toStdString(); };
    const auto timeText = [](const QDateTime& at) { return at.time().toString("hh:mm:ss").toStdString(); };
    EXPECT_TRUE(date == dateText(before) || date == dateText(after)) << date;
    if (before.date() == after.date()) {
        EXPECT_LE(timeText(before), time);
        EXPECT_LE(time, timeText(after));
    }
}

} // namespace
} // namespace mk
