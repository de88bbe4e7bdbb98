#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace platform {

/// Events of an outside service, held until the service's next per-frame update so that
/// a handler never runs inside the call that caused its event. Each queued event may
/// carry a change of the service's state that takes effect just before its handler runs,
/// as it would when a real service answers. Events queued while handlers run wait for
/// the update after.
template <typename Event> class EventQueue {
public:
    using Handler = std::function<void(const Event&)>;

    void setHandler(Handler handler) { m_handler = std::move(handler); }

    /// Queues an event; `apply` runs at delivery, before the handler.
    void push(Event event, std::function<void()> apply = {}) {
        m_pending.push_back({std::move(event), std::move(apply)});
    }

    /// Applies and delivers every event queued before this call, in order.
    void deliver() {
        std::vector<Entry> batch;
        batch.swap(m_pending);
        for (auto& entry : batch) {
            if (entry.apply) {
                entry.apply();
            }
            if (m_handler) {
                // A copy: the handler may replace itself.
                const Handler handler = m_handler;
                handler(entry.event);
            }
        }
    }

    bool empty() const { return m_pending.empty(); }

private:
    struct Entry {
        Event event;
        std::function<void()> apply;
    };
    Handler m_handler;
    std::vector<Entry> m_pending;
};

} // namespace platform
