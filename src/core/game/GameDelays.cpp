/*
 * Holds the table of pacing delays and turns their stored texts into a value fit to store or into
 * a timer interval.
 */
#include "core/game/GameDelays.h"

#include <cmath>

#include "core/util/Numbers.h"

namespace mk {

// Each row gives caption, vitals field, minimum, maximum and default; for example, Shake Die takes
// 200 to 3000 ms and defaults to 2000.
const std::array<GameDelay, GameDelayCount> GameDelays = {{
    {"Shake Die", VitalsField::ShakeDieDelay, 200, 3000, 2000},
    {"Shadow Pick Die", VitalsField::ShadowPickDieDelay, 100, 1000, 500},
    {"Shadow Roll", VitalsField::ShadowRollDelay, 100, 5000, 2500},
    {"Shadow After Decision", VitalsField::ShadowAfterDecisionDelay, 100, 3000, 1500},
    {"End Game Wait", VitalsField::EndGameWait, 3000, 10000, 7500},
}};

std::string SettledDelay(const GameDelay& delay, const std::string& text) {
    const auto value = TryVal(text);
    if (!value)
        return IntText(delay.fallback);
    if (*value < delay.minimum)
        return IntText(delay.minimum);
    if (*value > delay.maximum)
        return IntText(delay.maximum);
    return text;
}

int DelayInterval(const RecordStore& store, const GameDelay& delay) {
    const auto value = TryVal(store.Vitals[delay.field]);
    // The upper bound keeps the cast within int. Example: "0.4" rounds to 0 and so gives the
    // default.
    if (!value || std::nearbyint(*value) < 1 || *value > 2147483647.0)
        return delay.fallback;
    return static_cast<int>(std::nearbyint(*value));
}

} // namespace mk
