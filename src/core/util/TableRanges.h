#pragma once
// Work over a whole table (records 1..count) is cut into parts that the program's worker threads take
// at the same time when the table is large; a small table is worked on the calling thread alone, where
// waking the threads would cost more than it saves.

#include <cstddef>
#include <functional>

namespace mk {

// How many parts work over that many records is cut into: one for a small table.
std::size_t RangeCount(int count);

// Calls job(part) for parts 0..parts-1 of work over that many records, at the same time when they are
// many, and returns once all of them have ended (a part's exception as WorkerPool::Run throws it).
void ForParts(int count, std::size_t parts, const std::function<void(std::size_t part)>& job);

// Calls job(part, first, last) once for each of the RangeCount(count) ranges of records 1..count, the
// ranges consecutive and in order of part; they may run at the same time, so a job writes only what
// belongs to its part.
void ForRanges(int count, const std::function<void(std::size_t part, int first, int last)>& job);

} // namespace mk
