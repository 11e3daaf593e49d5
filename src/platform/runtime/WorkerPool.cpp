/*
 * Starts jobs in order of arrival on one to four threads, which share a queue and a stop flag
 * under one mutex.
 */
#include "platform/runtime/WorkerPool.h"

#include <algorithm>

namespace fc::inline runtime {

WorkerPool::WorkerPool()
{
    for (unsigned i = std::clamp(std::thread::hardware_concurrency(), 1U, 4U); i > 0; --i)
        threads_.emplace_back([this] { work(); });
}

WorkerPool::~WorkerPool()
{
    const std::lock_guard lock(mutex_);
    // The threads are joined after this body, once the lock is released.
    stopping_ = true;
    changed_.notify_all();
}

void WorkerPool::start(std::function<void()> job)
{
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    changed_.notify_one();
}

void WorkerPool::work()
{
    while (true) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_)
            return;
        const auto job = std::move(jobs_.front());
        jobs_.pop_front();
        // Held any longer, the lock would let only one job run at a time and block start().
        lock.unlock();
        job();
    }
}

} // namespace fc::inline runtime
