/*
 * Worker threads share one queue, one running count and one stored failure, all guarded by
 * m_mutex. m_ready wakes workers for new tasks or shutdown; m_idle wakes wait().
 */
#include "output/TaskPool.h"

#include <algorithm>

namespace content {

TaskPool::TaskPool(unsigned threads) {
    // hardware_concurrency may return 0; one worker is then still started.
    const unsigned n = std::max(1u, threads);
    for (unsigned i = 0; i < n; ++i) {
        m_threads.emplace_back([this] { work(); });
    }
}

TaskPool::~TaskPool() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_ready.notify_all();
    for (std::thread& t : m_threads) {
        t.join();
    }
}

void TaskPool::add(std::function<void()> task) {
    {
        std::lock_guard lock(m_mutex);
        m_tasks.push(std::move(task));
    }
    m_ready.notify_one();
}

void TaskPool::wait() {
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_tasks.empty() && m_running == 0; });
    if (m_failure) {
        std::exception_ptr failure = m_failure;
        m_failure = nullptr;
        std::rethrow_exception(failure);
    }
}

void TaskPool::work() {
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(m_mutex);
            m_ready.wait(lock, [this] { return m_stop || !m_tasks.empty(); });
            // Woken with an empty queue means m_stop is set; tasks still queued at shutdown run
            // first.
            if (m_tasks.empty()) {
                return;
            }
            task = std::move(m_tasks.front());
            m_tasks.pop();
            // Counted under the same lock as the pop, so wait() cannot see the pool idle while a
            // task may still add others.
            ++m_running;
        }
        try {
            task();
        } catch (...) {
            std::lock_guard lock(m_mutex);
            if (!m_failure) {
                m_failure = std::current_exception();
            }
        }
        {
            std::lock_guard lock(m_mutex);
            --m_running;
        }
        m_idle.notify_all();
    }
}

} // namespace content
