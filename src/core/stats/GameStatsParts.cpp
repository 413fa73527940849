#include "core/stats/GameStatsParts.h"

#include "core/util/WorkerPool.h"

namespace mk {
namespace {

// Below this, starting the threads costs more than it saves.
constexpr int ThreadedRecords = 1000;
// Ranges a few times more than threads, so that a thread that starts late takes fewer of them.
constexpr std::size_t PartsPerThread = 8;

// Made at the first large table and kept, parked, for the next opening.
WorkerPool& Pool() {
    static WorkerPool pool(WorkerPool::MachineThreads());
    return pool;
}

} // namespace

std::size_t RangeCount(int count) {
    return count > ThreadedRecords ? Pool().Threads() * PartsPerThread : 1;
}

void ForRanges(int count, const std::function<void(std::size_t part, int first, int last)>& job) {
    const std::size_t parts = RangeCount(count);
    const auto records = static_cast<std::size_t>(count < 0 ? 0 : count);
    const auto range = [&](std::size_t part) {
        job(part, 1 + static_cast<int>(records * part / parts),
            static_cast<int>(records * (part + 1) / parts));
    };
    if (parts == 1)
        range(0);
    else
        Pool().Run(parts, range);
}

} // namespace mk
