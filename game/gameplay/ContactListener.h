#pragma once

#include <box2d/b2_world_callbacks.h>

class Arrow;
class HitHooks;
class b2Body;
class b2Contact;

/// The contact rules of the field. An arrow sticks in the first solid body it meets and
/// passes through other arrows; an arrow that meets a target's core is a critical hit, its
/// ring a plain hit; an arrow whose first solid contact is the ground is a miss. Contacts of
/// an arrow or a target already marked dead are ignored. The round's end runs after the
/// world's step, in the order the contacts arrived.
class ContactListener : public b2ContactListener {
public:
    explicit ContactListener(HitHooks& hooks) : m_hooks(hooks) {}

    /// The rules for both orders of the pair.
    void BeginContact(b2Contact* contact) override;
    /// Arrow-arrow contacts stay off.
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

private:
    void ReportBeginContact(b2Body* a, b2Body* b, b2Contact* contact);
    void ReportEndContact(b2Body* a, b2Body* b, b2Contact* contact);
    void ReportPresolve(b2Body* a, b2Body* b, b2Contact* contact);
    void TargetRules(Arrow& arrow, b2Body* a, b2Body* b);
    void GroundRules(Arrow& arrow);

    HitHooks& m_hooks;
};
