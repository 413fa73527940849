#include "core/util/TableRanges.h"

#include "core/util/WorkerPool.h"

namespace mk {
namespace {

// Below this, starting the threads costs more than it saves.
constexpr int ThreadedRecords = 1000;
// Ranges a few times more than threads, so that a thread that starts late takes fewer of them.
constexpr std::size_t PartsPerThread = 8;

} // namespace

std::size_t RangeCount(int count) {
    return count > ThreadedRecords ? WorkerPool::Program().Threads() * PartsPerThread : 1;
}

void ForParts(int count, std::size_t parts, const std::function<void(std::size_t part)>& job) {
    if (count > ThreadedRecords) {
        WorkerPool::Program().Run(parts, job);
        return;
    }
    for (std::size_t part = 0; part < parts; ++part)
        job(part);
}

void ForRanges(int count, const std::function<void(std::size_t part, int first, int last)>& job) {
    const std::size_t parts = RangeCount(count);
    const auto records = static_cast<std::size_t>(count < 0 ? 0 : count);
    ForParts(count, parts, [&](std::size_t part) {
        job(part, 1 + static_cast<int>(records * part / parts),
            static_cast<int>(records * (part + 1) / parts));
    });
}

} // namespace mk
