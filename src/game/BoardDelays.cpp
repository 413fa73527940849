/*
 * Turns a vitals field's text into a board wait, or the delay's default.
 */
#include "game/BoardDelays.h"

#include <cmath>
#include <limits>

#include "util/Numbers.h"

namespace mk {

int DelayFromVitals(const VitalsRecord& vitals, const BoardDelay& delay) {
    const auto value = TryVal(vitals[delay.field]);
    if (!value)
        return delay.defaultMs;
    // Under the default rounding mode, "1500.5" gives 1500, and "0.4" gives 0, which falls back to
    // the default.
    const double whole = std::nearbyint(*value);
    if (whole < 1 || whole > std::numeric_limits<int>::max())
        return delay.defaultMs;
    return static_cast<int>(whole);
}

} // namespace mk
