#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace fc::inline runtime {

/// The threads behind Loop::inBackground. Destroying it waits for the running jobs and drops those that wait.
class WorkerPool {
public:
    WorkerPool();
    ~WorkerPool();

    /// The job must not throw.
    void start(std::function<void()> job);

private:
    void work();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::vector<std::jthread> threads_;
};

} // namespace fc::inline runtime
