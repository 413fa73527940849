// Cutting work over a whole table into ranges for the program's worker threads: every record in
// exactly one range, the ranges consecutive in order of part, whether the table is small (one range,
// the calling thread) or large (many, on the threads).

#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "core/util/TableRanges.h"

namespace mk {
namespace {

TEST(TableRangesTest, EveryRecordInOneRangeAndTheRangesInOrder) {
    for (const int count : {0, 1, 999, 1000, 1001, 9999}) {
        SCOPED_TRACE(count);
        const std::size_t parts = RangeCount(count);
        EXPECT_EQ(parts > 1, count > 1000);
        std::vector<std::pair<int, int>> ranges(parts, {-1, -1});
        std::vector<std::atomic<int>> seen(static_cast<std::size_t>(count) + 1);
        ForRanges(count, [&](std::size_t part, int first, int last) {
            ranges[part] = {first, last};
            for (int i = first; i <= last; ++i)
                ++seen[static_cast<std::size_t>(i)];
        });
        int next = 1;
        for (const auto& [first, last] : ranges) {
            EXPECT_EQ(first, next);
            next = last + 1;
        }
        EXPECT_EQ(next, count + 1);
        for (int i = 1; i <= count; ++i)
            ASSERT_EQ(seen[static_cast<std::size_t>(i)].load(), 1) << "record " << i;
    }
}

TEST(TableRangesTest, ASmallTableIsWorkedOnTheCallingThread) {
    const std::thread::id caller = std::this_thread::get_id();
    std::vector<std::thread::id> ranIn(3);
    ForParts(1000, ranIn.size(), [&](std::size_t part) { ranIn[part] = std::this_thread::get_id(); });
    for (const std::thread::id id : ranIn)
        EXPECT_EQ(id, caller);
}

} // namespace
} // namespace mk
