#include "core/platform/Clock.h"

#include <ctime>

namespace mk {
namespace {

// Read through the C library rather than Qt's dates: a save that runs from exit (a lost display's)
// still has it, where Qt's calendar may already be torn down.
class LocalClock : public Clock {
  public:
    std::string Date() override {
        const std::tm now = Now();
        return std::to_string(now.tm_mon + 1) + "/" + std::to_string(now.tm_mday) + "/" +
               std::to_string(now.tm_year + 1900);
    }
    std::string Time() override {
        const std::tm now = Now();
        char time[16];
        return std::string(time, std::strftime(time, sizeof time, "%H:%M:%S", &now));
    }

  private:
    static std::tm Now() {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        return local;
    }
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

} // namespace mk
