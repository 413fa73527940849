#pragma once
// The count of a record table, checked against the table's capacity before a whole-table operation
// starts, so that a count out of range stops it before anything has been changed.

#include "core/platform/RunTimeError.h"

namespace mk {

inline int CheckedCount(int count, int capacity) {
    if (count > capacity)
        throw RunTimeError("Subscript out of range");
    return count < 0 ? 0 : count;
}

// The same count for code that only reads the table to show it: brought within 0 and the capacity.
inline int ShownCount(int count, int capacity) {
    return count < 0 ? 0 : count > capacity ? capacity : count;
}

} // namespace mk
