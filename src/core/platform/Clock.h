#pragma once
// Today's date and the time of day as the records store them. Tests install a fixed clock.

#include <ctime>
#include <string>

namespace mk {

class Clock {
  public:
    virtual ~Clock() = default;
    virtual std::string Date() = 0; // "m/d/yyyy"
    virtual std::string Time() = 0; // "hh:mm:ss"
};

// Installs a clock and returns the one it replaces; nullptr restores the system clock.
Clock* SetClock(Clock* clock);

std::string Today();   // the installed clock's date
std::string TimeNow(); // the installed clock's time

// What the system clock writes for a moment, in the time zone the system names at the call.
std::string DateText(std::time_t moment); // "m/d/yyyy"
std::string TimeText(std::time_t moment); // "hh:mm:ss", 24 hours

} // namespace mk
