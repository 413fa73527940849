#pragma once
// The five waits that pace the gameboard, kept in the vitals in milliseconds: their rows on the
// timing-settings screen, the range each may take, and their defaults.

#include <array>
#include <cstddef>
#include <string>

#include "core/records/World.h"

namespace mk {

struct GameDelay {
    const char* caption;
    std::size_t field; // vitals field
    int minimum;
    int maximum;
    int fallback; // the value a new vitals record holds
};

// In the order of the screen's rows, which is also the order the board sets its timers in: die stop,
// shadow pick, shadow roll, shadow choose, end-of-game wait.
constexpr std::size_t GameDelayCount = 5;
extern const std::array<GameDelay, GameDelayCount> GameDelays;

// A delay text as it may be stored: a number within the row's range stays as written (decimals
// too); a number outside it becomes the nearest bound; anything else becomes the default.
std::string SettledDelay(const GameDelay& delay, const std::string& text);

// A stored delay as a timer interval in whole milliseconds (a half goes to the even neighbour);
// a stored text that is not a positive number gives the default, so no timer ever stops.
int DelayInterval(const RecordStore& store, const GameDelay& delay);

} // namespace mk
