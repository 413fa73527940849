#pragma once
// Today's date and the time of day as the records store them. Tests install a fixed clock.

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

} // namespace mk
