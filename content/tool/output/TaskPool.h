#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <queue>
#include <thread>
#include <vector>

namespace content {

/// Runs tasks on all cores. Tasks may add further tasks; `wait` returns once every task has
/// run and rethrows the first failure. The tasks write separate files, so the output does not
/// depend on the order in which they run.
class TaskPool {
public:
    explicit TaskPool(unsigned threads = std::thread::hardware_concurrency());
    ~TaskPool();
    TaskPool(const TaskPool&) = delete;
    TaskPool& operator=(const TaskPool&) = delete;

    /// Queues a task.
    void add(std::function<void()> task);
    /// Blocks until the queue is empty and no task is running; rethrows the first failure.
    void wait();

private:
    void work();

    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::condition_variable m_idle;
    std::queue<std::function<void()>> m_tasks;
    std::vector<std::thread> m_threads;
    int m_running = 0;
    bool m_stop = false;
    std::exception_ptr m_failure;
};

} // namespace content
