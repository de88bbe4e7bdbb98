/*
 * Makes a pet that teleports onto the current target and rides it. The pre-idle animation starts
 * the jump; its end event moves the pet to the target and starts the second half, whose end event
 * sets the flag that PreIdleEnded reports. While idle, Update pins the pet to the target each
 * frame, and losing that target sends it back to Run on the ground line.
 */
#include "gameplay/Pets/Daemon.h"

#include "gameplay/GameCamera.h"
#include "gameplay/Particle.h"
#include "gameplay/Pets/PetHooks.h"
#include "gameplay/Pets/PetRoster.h"
#include "gameplay/States/Run.h"
#include "gameplay/VectorHelpers.h"

#include <box2d/b2_math.h>

Daemon::Daemon() {
    Apply(PetRoster::Get(DAEMON_SKIN));
}

void Daemon::CreateForGame() {
    BasePet::CreateForGame();
    if (m_armature) {
        // The skeleton raises its events while the clock advances, before the hub's frame:
        // the handler only sets the flag, the place, the animation and makes sparkles.
        m_listener = m_armature->addEventListener([this](const platform::SkeletonEvent& event) {
            if (event.type == platform::SkeletonEvent::Type::Frame) {
                OnFrameEvent(event.label);
            }
        });
    }
}

// The listener captures this pet, so it is removed while the skeleton still exists; the base call
// then drops the skeleton. Id 0 means none is registered.
void Daemon::Destroy() {
    if (m_armature && m_listener != 0) {
        m_armature->removeEventListener(m_listener);
    }
    m_listener = 0;
    BasePet::Destroy();
}

void Daemon::OnFrameEvent(const std::string& label) {
    if (!m_armature) {
        return;
    }
    const auto& display = m_armature->display();
    if (label == "teleport1_end") {
        display->setScaleX(-1);
        Play("teleport2", 0);
        // y before height: the height is that of the target that gave the y.
        PetHooks& hooks = Hooks();
        const double y = hooks.GetCurrTargetY();
        const double height = hooks.GetCurrTargetHeight();
        // y grows downwards, so subtracting a share of half the height puts the pet above the
        // target's y.
        display->setY(static_cast<float>(y - height / 2 * RIDE_SHARE));
        display->setX(static_cast<float>(hooks.GetCurrTargetX()));
        AddTeleportEffect();
    } else if (label == "teleport2_end") {
        m_preIdleEnded = true;
    }
}

void Daemon::Update(double dt) {
    // CreateForGame leaves the pet in Idle, so the first frame sends it to Run, once only.
    if (!m_inited) {
        m_inited = true;
        ChangeState(Run::Instance());
    }
    BasePet::Update(dt);
    if (!m_armature) {
        return;
    }
    const auto& display = m_armature->display();
    // Children added later would come after the pet, so it is moved back to the last index, but
    // only when it is not already there.
    if (platform::Container* parent = display->parent();
        parent != nullptr && parent->childIndex(*display) != parent->numChildren() - 1) {
        parent->setChildIndex(*display, parent->numChildren() - 1);
    }
    PetHooks& hooks = Hooks();
    const bool menuOpen = hooks.IsMultiplayerGUIOpen();
    if (GetStateId() == State::S_IDLE && !menuOpen) {
        const double x = hooks.GetCurrTargetX();
        const double y = hooks.GetCurrTargetY();
        const double height = hooks.GetCurrTargetHeight();
        display->setPosition(static_cast<float>(x),
                             static_cast<float>(y - height / 2 * RIDE_SHARE + m_offsetY));
    } else if (menuOpen) {
        display->setY(static_cast<float>(MENU_Y));
    }
}

void Daemon::PlayRunAnim() {
    if (!m_armature) {
        return;
    }
    // Riding left the pet at the target's height, so running first returns it to the ground line.
    m_armature->display()->setY(static_cast<float>(Y_POS + m_offsetY));
    Play("run", 0);
    AddTeleportEffect();
}

void Daemon::PlayPreIdleAnim() {
    Play("teleport1", 0);
}

void Daemon::PlayIdleAnim() {
    Play("idle");
}

// Reading consumes the flag: a second call gives false until the next "teleport2_end".
bool Daemon::PreIdleEnded() {
    const bool ended = m_preIdleEnded;
    m_preIdleEnded = false;
    return ended;
}

bool Daemon::CheckDirection(double dx) const {
    static_cast<void>(dx);
    return false;
}

void Daemon::OnTargetDestroyed(Target& target) {
    // Other targets may go without disturbing the ride; only the ridden one's address matches.
    if (&target == Hooks().GetCurrTarget()) {
        ChangeState(Run::Instance());
    }
}

void Daemon::AddTeleportEffect() {
    const auto& layer = GameCamera::GUISprite();
    if (!m_armature || !layer) {
        return;
    }
    const auto& display = m_armature->display();
    for (int i = 0; i < SPARKLES; ++i) {
        b2Vec2 at(display->x(), display->y() - 10);
        VectorHelpers::AddRandom(at, 15);
        // The hub owns the particle, so it is not deleted here. Its alpha is set after Create,
        // when there is a part to apply it to.
        auto* sparkle = new Particle();
        sparkle->Create({at.x, at.y}, "particle_invis", platform::BlendMode::Auto, 0.3, 60,
                        layer.get());
        sparkle->SetAlpha(0.6f);
    }
}
