#include "core/platform/Clock.h"

namespace mk {
namespace {

// Read through the C library rather than Qt's dates: a save that runs from exit (a lost display's)
// still has it, where Qt's calendar may already be torn down.
std::tm LocalTime(std::time_t moment) {
    tzset(); // a zone changed while the game runs reaches the next reading, as it reaches Qt's
    std::tm local{};
    localtime_r(&moment, &local);
    return local;
}

// The precise clock, not time()'s coarse one, which can lag a tick behind what the rest of the system
// (Qt among it) reads at the same moment.
std::time_t Now() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec;
}

class LocalClock : public Clock {
  public:
    std::string Date() override { return DateText(Now()); }
    std::string Time() override { return TimeText(Now()); }
};

LocalClock localClock;
Clock* installed = &localClock;

} // namespace

Clock* SetClock(Clock* clock) {
    Clock* previous = installed;
    installed = clock ? clock : &localClock;
    return previous;
}

std::string Today() {
    return installed->Date();
}
std::string TimeNow() {
    return installed->Time();
}

std::string DateText(std::time_t moment) {
    const std::tm local = LocalTime(moment);
    return std::to_string(local.tm_mon + 1) + "/" + std::to_string(local.tm_mday) + "/" +
           std::to_string(local.tm_year + 1900);
}

std::string TimeText(std::time_t moment) {
    const std::tm local = LocalTime(moment);
    char time[16];
    return std::string(time, std::strftime(time, sizeof time, "%H:%M:%S", &local));
}

} // namespace mk
