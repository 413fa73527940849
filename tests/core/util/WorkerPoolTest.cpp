// Sharing a job's parts out among parked threads.

#include <atomic>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/util/WorkerPool.h"

namespace mk {
namespace {

TEST(WorkerPoolTest, RunsEveryPartOnceInEveryRoundWithAnyNumberOfThreads) {
    for (const std::size_t threads : {1, 2, 5}) {
        SCOPED_TRACE(threads);
        WorkerPool pool(threads);
        for (const std::size_t parts : {0, 1, 3, 64}) {
            for (int round = 0; round < 20; ++round) {
                std::vector<std::atomic<int>> runs(parts);
                pool.Run(parts, [&runs](std::size_t part) { ++runs[part]; });
                for (std::size_t part = 0; part < parts; ++part)
                    ASSERT_EQ(runs[part].load(), 1) << "part " << part;
            }
        }
    }
}

// Whichever part ends first, the exception of the lowest part that threw is the one thrown, and every
// other part has still run; the next job runs as usual.
TEST(WorkerPoolTest, ThrowsTheExceptionOfTheLowestPartThatThrew) {
    WorkerPool pool(4);
    for (int round = 0; round < 20; ++round) {
        std::vector<std::atomic<int>> runs(40);
        try {
            pool.Run(runs.size(), [&runs](std::size_t part) {
                ++runs[part];
                if (part == 7 || part == 31)
                    throw std::runtime_error(std::to_string(part));
            });
            FAIL() << "nothing thrown";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "7");
        }
        for (const auto& run : runs)
            EXPECT_EQ(run.load(), 1);
        std::atomic<int> after = 0;
        pool.Run(10, [&after](std::size_t) { ++after; });
        EXPECT_EQ(after.load(), 10);
    }
}

} // namespace
} // namespace mk
