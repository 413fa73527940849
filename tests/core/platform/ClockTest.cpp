#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>

#include "common/ClockWindow.h"
#include "core/platform/Clock.h"

namespace mk {
namespace {

// Runs each test in the time zones it names, and gives the run back the zone it had.
class ClockTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (const char* zone = std::getenv("TZ"))
            runZone_ = zone;
    }
    void TearDown() override {
        if (runZone_)
            setenv("TZ", runZone_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    static void inZone(const char* zone) { setenv("TZ", zone, 1); }

  private:
    std::optional<std::string> runZone_;
};

// Zones away from UTC in both directions, as POSIX rules, so that no zone database is needed.
constexpr const char* East = "MKE-5:30"; // UTC+5:30
constexpr const char* West = "MKW+7";    // UTC-7

std::time_t Utc(int year, int month, int day, int hour, int minute, int second) {
    std::tm utc{};
    utc.tm_year = year - 1900;
    utc.tm_mon = month - 1;
    utc.tm_mday = day;
    utc.tm_hour = hour;
    utc.tm_min = minute;
    utc.tm_sec = second;
    return timegm(&utc);
}

// The month and day without leading zeros, the local time on a 24-hour clock. The zone changes between
// cases, as a player's system may change it while the game runs: each moment is read in the zone set
// at its reading.
TEST_F(ClockTest, AMomentIsWrittenAsTheLocalDateAndTimeTheRecordsHold) {
    struct Case {
        const char* zone;
        std::time_t moment;
        const char* date;
        const char* time;
    };
    const Case cases[] = {
        {East, Utc(2027, 1, 4, 18, 30, 0), "1/5/2027", "00:00:00"},
        {West, Utc(2027, 1, 1, 3, 4, 5), "12/31/2026", "20:04:05"},
        {East, Utc(2027, 3, 9, 3, 38, 7), "3/9/2027", "09:08:07"},
        {West, Utc(2027, 10, 2, 1, 0, 0), "10/1/2027", "18:00:00"},
        {East, Utc(2027, 7, 14, 6, 30, 0), "7/14/2027", "12:00:00"},
        {East, Utc(2026, 12, 31, 18, 29, 59), "12/31/2026", "23:59:59"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + c.date + " " + c.time);
        inZone(c.zone);
        EXPECT_EQ(DateText(c.moment), c.date);
        EXPECT_EQ(TimeText(c.moment), c.time);
    }
}

// The system clock reads the moment Qt reads, in local time, on either side of UTC.
TEST_F(ClockTest, TheSystemClockReadsTheLocalMomentQtReads) {
    for (const char* zone : {East, West, "UTC0"}) {
        SCOPED_TRACE(zone);
        inZone(zone);
        test::ClockWindow window;
        const std::string date = Today();
        const std::string time = TimeNow();
        window.close();
        window.expectWithin(date, time);
    }
}

} // namespace
} // namespace mk
