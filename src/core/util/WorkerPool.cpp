/*
 * Workers park on their own atomic round number; Run publishes the job, moves to the next round
 * and wakes them, takes parts itself from the shared nextPart_ counter, then waits for
 * busyThreads_ to reach zero before rethrowing the lowest failed part's error. The destructor
 * stores StopRound so that Serve returns and the threads can be joined.
 */
#include "core/util/WorkerPool.h"

#include <algorithm>
#include <limits>
#include <system_error>

namespace mk {
namespace {

constexpr std::uint32_t StopRound = std::numeric_limits<std::uint32_t>::max();

} // namespace

WorkerPool::WorkerPool(std::size_t threads)
    : wakes_(std::make_unique<std::atomic<std::uint32_t>[]>(std::max<std::size_t>(threads, 1))) {
    // The max keeps the subtraction from wrapping when threads is 0.
    threads_.reserve(std::max<std::size_t>(threads, 1) - 1);
    for (std::size_t thread = 1; thread < threads; ++thread) {
        try {
            threads_.emplace_back([this, thread] { Serve(thread); });
        } catch (const std::system_error&) {
            break; // the machine gives no more threads: the ones started share the jobs
        }
    }
}

WorkerPool::~WorkerPool() {
    Wake(StopRound);
    for (auto& thread : threads_)
        thread.join();
}

std::size_t WorkerPool::MachineThreads() {
    constexpr std::size_t MostThreads = 8;
    return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, MostThreads);
}

WorkerPool& WorkerPool::Program() {
    static WorkerPool pool(MachineThreads());
    return pool;
}

void WorkerPool::Wake(std::uint32_t round) {
    for (std::size_t thread = 1; thread < Threads(); ++thread) {
        wakes_[thread].store(round, std::memory_order_release);
        wakes_[thread].notify_one();
    }
}

void WorkerPool::TakeParts() {
    for (std::size_t part = nextPart_.fetch_add(1); part < parts_; part = nextPart_.fetch_add(1)) {
        try {
            (*job_)(part);
        } catch (...) {
            errors_[part] = std::current_exception();
        }
    }
}

void WorkerPool::Serve(std::size_t thread) {
    std::uint32_t joined = 0;
    for (;;) {
        // Blocks only while the slot still holds the round last joined, so a round stored before
        // the wait begins is not missed; rounds start at 1.
        wakes_[thread].wait(joined, std::memory_order_acquire);
        joined = wakes_[thread].load(std::memory_order_acquire);
        if (joined == StopRound)
            return;
        TakeParts();
        // fetch_sub returning 1 means this worker was the last busy one, so it wakes Run.
        if (busyThreads_.fetch_sub(1, std::memory_order_acq_rel) == 1)
            busyThreads_.notify_one();
    }
}

void WorkerPool::Run(std::size_t parts, const std::function<void(std::size_t part)>& job) {
    job_ = &job;
    parts_ = parts;
    nextPart_.store(0);
    errors_.assign(parts, nullptr);
    // Only the started workers are counted; the calling thread's own share ends when its TakeParts
    // returns.
    busyThreads_.store(threads_.size());
    // Round numbers go round, short of the one that stops the threads.
    round_ = round_ + 1 == StopRound ? 1 : round_ + 1;
    Wake(round_);
    TakeParts();
    for (std::size_t busy = busyThreads_.load(std::memory_order_acquire); busy != 0;
         busy = busyThreads_.load(std::memory_order_acquire))
        busyThreads_.wait(busy, std::memory_order_acquire);
    job_ = nullptr;
    for (const auto& error : errors_)
        if (error)
            std::rethrow_exception(error);
}

} // namespace mk
