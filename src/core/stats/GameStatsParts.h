#pragma once
// The game statistics read whole tables (every statistics record, every game record) once each time
// the screen opens; a large table is read in consecutive ranges on a few threads at once.

#include <cstddef>
#include <functional>

namespace mk {

// How many ranges ForRanges cuts records 1..count into: one for a small table.
std::size_t RangeCount(int count);

// Calls job(part, first, last) once for each range of records 1..count, the ranges consecutive and
// in order of part; they may run at the same time, so a job writes only what belongs to its part.
void ForRanges(int count, const std::function<void(std::size_t part, int first, int last)>& job);

} // namespace mk
