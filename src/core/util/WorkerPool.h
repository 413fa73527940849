#pragma once
// A few threads, started once and parked between jobs, that share a job's parts out with the calling
// thread: a sweep over a large table is cut into ranges that are read at the same time. A job returns
// only once every thread has finished with it, so nothing runs between jobs.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace mk {

class WorkerPool {
  public:
    // threads: how many threads take parts of a job, the calling thread counted (fewer when the
    // machine gives no more).
    explicit WorkerPool(std::size_t threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    std::size_t Threads() const { return threads_.size() + 1; }

    // Calls job(part) for every part 0..parts-1, each once, on whichever thread is free first, and
    // waits for all of them. When parts throw, the exception of the lowest part is thrown, so that it
    // does not depend on which part ended first.
    void Run(std::size_t parts, const std::function<void(std::size_t part)>& job);

    // As many threads as the machine runs at once, at most 8.
    static std::size_t MachineThreads();

    // The program's one pool, of MachineThreads() threads, started at its first use (the first work
    // over a large table, TableRanges.h) and kept, parked, to the end. Its jobs are run from one
    // thread at a time: the program's own.
    static WorkerPool& Program();

  private:
    // Asks every thread to join the round.
    void Wake(std::uint32_t round);
    void TakeParts();
    void Serve(std::size_t thread);

    // The round each thread is to join (entry 0, the calling thread's, unused); the highest round
    // stops the threads.
    std::unique_ptr<std::atomic<std::uint32_t>[]> wakes_;
    std::uint32_t round_ = 0;
    const std::function<void(std::size_t)>* job_ = nullptr;
    std::size_t parts_ = 0;
    std::atomic<std::size_t> nextPart_{0};
    std::vector<std::exception_ptr> errors_;
    std::atomic<std::size_t> busyThreads_{0};
    std::vector<std::thread> threads_;
};

} // namespace mk
