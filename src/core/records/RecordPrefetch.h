#pragma once
// A walk through a whole table reads a few texts of every record; asking for the texts of records a
// little ahead keeps the walk from waiting on memory at every record.

#include <cstddef>
#include <cstdint>

#include "core/records/RecordTypes.h"

namespace mk {

constexpr int PrefetchDistance = 2;

// The fields' text headers (with a short text held in them), each line of memory once; the fields in
// ascending order.
template <class Rec, class Fields> void PrefetchFields(const Rec& record, const Fields& fields) {
    std::uintptr_t lastLine = 0;
    for (std::size_t field : fields) {
        const auto* header = &record.fields[field - 1];
        const std::uintptr_t line = reinterpret_cast<std::uintptr_t>(header) / 64;
        if (line != lastLine)
            __builtin_prefetch(header);
        lastLine = line;
    }
}

// The characters of the fields' texts, once their headers are at hand.
template <class Fields> void PrefetchTexts(const StatsRecord& stats, const Fields& fields) {
    for (std::size_t field : fields)
        __builtin_prefetch(stats.fields[field - 1].data());
}

} // namespace mk
