#pragma once

#include <functional>
#include <vector>

class b2World;

/// Changes to the physics world asked for while the world is stepping (from a contact
/// callback): the engine forbids them then, so they wait here and run right after the step,
/// in the order asked.
class PostStepQueue {
public:
    /// Runs `change` now when `world` is not stepping, otherwise after the step.
    void RunWhenUnlocked(const b2World* world, std::function<void()> change);
    /// Runs what waits; changes queued while it runs run too.
    void RunPending();
    bool Empty() const { return m_pending.empty(); }

private:
    std::vector<std::function<void()>> m_pending;
};
