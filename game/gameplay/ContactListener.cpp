/*
 * Turns Box2D's contact callbacks into game events. A new contact is offered to the rules in both
 * body orders, and only the order that has the arrow first goes on: the arrow may stick, then the
 * other body's kind picks the target rules or the ground rules. Those update the arrow and target
 * and report through `HitHooks`, with local and online play taking different paths.
 */
#include "gameplay/ContactListener.h"

#include "gameplay/Arrow.h"
#include "gameplay/BodyTag.h"
#include "gameplay/Consts.h"
#include "gameplay/Game.h"
#include "gameplay/HitHooks.h"
#include "gameplay/HitInfo.h"
#include "gameplay/IngameCoin.h"
#include "gameplay/Target.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <string>

namespace {

constexpr int T_NONE = 0;
constexpr std::uint32_t COMBO_COLOR = 0xFFCC00;
constexpr std::uint32_t COMBO_SHADOW = 0xFF0000;

bool IsArrow(const b2Body* body) {
    return BodyTag::GetId(body) == Consts::B_ARROW;
}

/// The field object owning `body`, unless it is already marked dead.
BaseGameObject* LiveOwner(const b2Body* body) {
    BaseGameObject* owner = BodyTag::GetParent(body);
    return owner != nullptr && !owner->IsDead() ? owner : nullptr;
}

/// True when either body belongs to a field object already marked dead.
bool TouchesTheDead(const b2Body* a, const b2Body* b) {
    // A body without an owner does not count as dead, so its contact still reaches the rules.
    const BaseGameObject* ownerA = BodyTag::GetParent(a);
    const BaseGameObject* ownerB = BodyTag::GetParent(b);
    return (ownerA != nullptr && ownerA->IsDead()) || (ownerB != nullptr && ownerB->IsDead());
}

// Box2D works in metres: at 30 pixels per metre, (2.5, 10) becomes (75, 300).
platform::Point PositionPx(const b2Body* body) {
    const b2Vec2 position = body->GetPosition();
    return {static_cast<float>(position.x * Consts::P30),
            static_cast<float>(position.y * Consts::P30)};
}

// A body without fixtures counts as a sensor too, so an arrow does not stick to it. Only the head
// of the fixture list is read.
bool FirstFixtureIsSensor(const b2Body* body) {
    const b2Fixture* fixture = body->GetFixtureList();
    return fixture == nullptr || fixture->IsSensor();
}

} // namespace

void ContactListener::BeginContact(b2Contact* contact) {
    b2Body* a = contact->GetFixtureA()->GetBody();
    b2Body* b = contact->GetFixtureB()->GetBody();
    if (IsArrow(a) && IsArrow(b)) {
        contact->SetEnabled(false);
        return;
    }
    if (TouchesTheDead(a, b)) {
        return;
    }
    // With arrow pairs gone, at most one of these two calls gets past the arrow check.
    ReportBeginContact(a, b, contact);
    ReportBeginContact(b, a, contact);
}

void ContactListener::EndContact(b2Contact* contact) {
    b2Body* a = contact->GetFixtureA()->GetBody();
    b2Body* b = contact->GetFixtureB()->GetBody();
    ReportEndContact(a, b, contact);
    ReportEndContact(b, a, contact);
}

void ContactListener::PreSolve(b2Contact* contact, const b2Manifold* oldManifold) {
    static_cast<void>(oldManifold);
    b2Body* a = contact->GetFixtureA()->GetBody();
    b2Body* b = contact->GetFixtureB()->GetBody();
    ReportPresolve(a, b, contact);
    ReportPresolve(b, a, contact);
}

void ContactListener::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
    static_cast<void>(contact);
    static_cast<void>(impulse);
}

void ContactListener::ReportEndContact(b2Body* a, b2Body* b, b2Contact* contact) {
    if (IsArrow(a) && IsArrow(b)) {
        contact->SetEnabled(false);
    }
}

void ContactListener::ReportPresolve(b2Body* a, b2Body* b, b2Contact* contact) {
    if (IsArrow(a) && IsArrow(b)) {
        // Box2D enables a contact again at each update, so an arrow pair has to be switched off
        // here every step; the call in `BeginContact` covers only the first.
        contact->SetEnabled(false);
    }
}

void ContactListener::ReportBeginContact(b2Body* a, b2Body* b, b2Contact* contact) {
    static_cast<void>(contact);
    if (!IsArrow(a)) {
        return;
    }
    // The cast passes null through, so a missing owner, a dead one and one that is no `Arrow` all
    // stop below.
    auto* arrow = dynamic_cast<Arrow*>(LiveOwner(a));
    if (arrow == nullptr) {
        return;
    }
    // Sensor overlaps begin contacts as well: the arrow does not stick to such a body, but its
    // kind is still judged below. Sticking comes first because the ground branch asks whether the
    // arrow is stuck to the ground.
    if (!FirstFixtureIsSensor(b)) {
        arrow->SitckTo(b);
    }
    const int kind = BodyTag::GetId(b);
    if (kind == Consts::B_TARGET || kind == Consts::B_TARGET_CORE) {
        TargetRules(*arrow, a, b);
    } else if (kind == Consts::B_GROUND && arrow->IsStickedToGround()) {
        GroundRules(*arrow);
    }
}

void ContactListener::TargetRules(Arrow& arrow, b2Body* a, b2Body* b) {
    auto* target = dynamic_cast<Target*>(LiveOwner(b));
    if (target == nullptr) {
        return;
    }
    const bool core = BodyTag::GetId(b) == Consts::B_TARGET_CORE;
    const platform::Point p = PositionPx(a);
    // Taken once, before the arrow is marked as processed, so both scoring blocks agree. Another
    // player's arrow or an online game scores nothing here, yet the target still reacts.
    const bool scores =
        arrow.FromLocalPlayer() && !m_hooks.IsInOnlineGame() && !arrow.GetHitProcessed();

    // A shot that went above the top of the screen and comes down on a ring pays a bonus
    // and counts as critical; an arrow is scored once, so a core hit first rules it out.
    if (scores && !core && arrow.InHardShot()) {
        new IngameCoin(Consts::COINS_FOR_HIT * 100, p, T_NONE, &m_hooks);
        m_hooks.ArrowCriticalHit();
    }
    // A hard shot on a ring passes through both blocks, so it makes the plain hit's coin as well
    // as the bonus one.
    if (scores) {
        if (core) {
            // The returned count becomes the label: 3 reads "x3".
            const int n = m_hooks.ArrowCriticalHit();
            m_hooks.ArrowHit();
            new HitInfo(p.x + 80, p.y, "x" + std::to_string(n), COMBO_COLOR, COMBO_SHADOW);
            new IngameCoin(Consts::COINS_FOR_HIT, p, T_NONE, &m_hooks);
        } else {
            new IngameCoin(Consts::COINS_FOR_HIT, p, T_NONE, &m_hooks);
            m_hooks.ArrowHit();
            m_hooks.ResetCriticalHit();
        }
        arrow.ProcessArrowHit();
    }

    // From here on the steps also run for an arrow that has already scored.
    target->HitByArrow();
    const bool local = m_hooks.IsLocalPlay();
    if (local) {
        target->NeedDrop();
    }
    arrow.PlayHitSound();
    if (!local) {
        arrow.SetFlightEnded();
        if (arrow.FromLocalPlayer() && !arrow.GetShotSend()) {
            // Marked with the first report, so a later contact of the same arrow does not send the
            // shot again.
            arrow.SetShotSend();
            m_hooks.SendPlayerShoot(true, arrow.GetShotAngle());
        }
    }
    if (target->IsGold()) {
        m_hooks.GoldTargetHit();
    }
    if (target->IsInvis()) {
        m_hooks.InvisTargetHit();
    }
    // Both are hidden after a hit on any live target, whichever kind was struck, so the checks
    // above come first.
    m_hooks.HideGoldTarget();
    m_hooks.HideInvisTarget();
}

void ContactListener::GroundRules(Arrow& arrow) {
    arrow.PlayFailSound();
    if (m_hooks.IsLocalPlay()) {
        // The round's end opens screens and writes the save: not inside the solver.
        if (Game* game = Game::Self()) {
            // The queued call keeps a pointer to the hooks, not to this listener; the hooks must
            // live until the queue has run.
            HitHooks* hooks = &m_hooks;
            game->RunAfterStep([hooks] { hooks->End(); });
        } else {
            m_hooks.End();
        }
        return;
    }
    arrow.SetFlightEnded();
    // A shot already reported as a hit is not sent again as a miss.
    if (arrow.FromLocalPlayer() && !arrow.GetShotSend()) {
        arrow.SetShotSend();
        m_hooks.SendPlayerShoot(false, arrow.GetShotAngle());
    }
}
