/*
 * Runs a world change at once or holds it until RunPending is called.
 */
#include "gameplay/PostStepQueue.h"

#include <box2d/b2_world.h>

void PostStepQueue::RunWhenUnlocked(const b2World* world, std::function<void()> change) {
    if (world != nullptr && world->IsLocked()) {
        m_pending.push_back(std::move(change));
        return;
    }
    change();
}

void PostStepQueue::RunPending() {
    // By index: a change may queue another.
    for (std::size_t i = 0; i < m_pending.size(); ++i) {
        // Moved out before the call: a change that queues another may reallocate the vector under
        // it.
        const std::function<void()> change = std::move(m_pending[i]);
        change();
    }
    m_pending.clear();
}
