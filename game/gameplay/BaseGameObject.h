#pragma once

/// Base of every per-frame field object (bodies, arrows, targets, pop-ups, particles,
/// visitors). Construction registers the object with the game hub, which owns it from then
/// on: the hub updates it once per frame and, at the first pass that finds it dead, calls
/// `Destroy` and frees it. Field objects are therefore always made with `new`, and only once
/// the hub exists.
class BaseGameObject {
public:
    BaseGameObject();
    virtual ~BaseGameObject() = default;
    BaseGameObject(const BaseGameObject&) = delete;
    BaseGameObject& operator=(const BaseGameObject&) = delete;

    /// Releases the object's pictures, bodies and skeletons; empty here. Safe to call again.
    virtual void Destroy() {}
    /// Per-frame work with the frame time in seconds; empty here.
    virtual void Update(double dt) { static_cast<void>(dt); }
    virtual bool IsDead() const { return m_dead; }
    /// Marks the object dead; the hub drops it at its next pass.
    virtual void SetDead() { m_dead = true; }

protected:
    bool m_dead = false;
};
