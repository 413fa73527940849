#pragma once
// The five waits that pace the gameboard, kept in the vitals in milliseconds.

#include <array>
#include <cstddef>

#include "records/RecordTypes.h"

namespace mk {

struct BoardDelay {
    std::size_t field; // the vitals field
    int defaultMs;     // what a new vitals record holds
};

// In the order the board sets its timers: die stop, shadow pick, shadow roll, shadow choose, end wait.
inline constexpr std::array<BoardDelay, 5> BoardDelays{{
    {VitalsField::ShakeDieDelay, 2000},
    {VitalsField::ShadowPickDieDelay, 500},
    {VitalsField::ShadowRollDelay, 2500},
    {VitalsField::ShadowAfterDecisionDelay, 1500},
    {VitalsField::EndGameWait, 7500},
}};

// The wait as whole milliseconds, the nearest whole number with halves to the even neighbour. A
// stored text that is not a number, or not a positive wait a timer can hold, gives the default, so
// that a damaged vitals record never stops a game from starting.
int DelayFromVitals(const VitalsRecord& vitals, const BoardDelay& delay);

} // namespace mk
