/*
 * Runs the shared life of a pet: its skeleton, its place on the field and its state machine.
 * CreateForGame builds the skeleton, registers it with the clock, shows it and enters Idle; from
 * then on Update executes the current state, which acts on the pet through calls such as Move and
 * ChangeState. DropArmature undoes the placement. Methods that need the skeleton check for it,
 * because menu pets have none.
 */
#include "gameplay/Pets/BasePet.h"

#include "Scaffold_Mobile.h"
#include "gameplay/GameCamera.h"
#include "gameplay/Pets/GamePetHooks.h"
#include "gameplay/Pets/PetRoster.h"
#include "gameplay/States/Idle.h"
#include "gameplay/StaticClip.h"

#include "platform/skeleton/SkeletonClock.h"
#include "platform/skeleton/SkeletonFactory.h"

#include <cmath>

double BasePet::RANDOM_FACTOR_COUNTER = 0;

namespace {

// Not owned: whoever sets it keeps the object alive until it is replaced or set to null.
PetHooks* g_hooks = nullptr;

} // namespace

PetHooks& BasePet::Hooks() {
    static GamePetHooks game;
    return g_hooks != nullptr ? *g_hooks : game;
}

void BasePet::SetHooks(PetHooks* hooks) {
    g_hooks = hooks;
}

// Each pet keeps the count as it stood before its own increment, so the first pet built has
// ordinal 0.
BasePet::BasePet() : m_randomFactorCounter(RANDOM_FACTOR_COUNTER) {
    RANDOM_FACTOR_COUNTER += 1;
}

BasePet::~BasePet() {
    // A placed pet dropped without `Destroy` (the hub going away) still lets go of its
    // skeleton; a menu pet holds none.
    DropArmature();
}

void BasePet::Apply(const PetInfo& info) {
    m_armatureName = std::string(info.armatureName);
    m_inappId = std::string(info.inappId);
    m_speed = info.speed;
    m_staticPivotX = info.staticPivotX;
    m_staticPivotY = info.staticPivotY;
}

platform::ArmaturePtr BasePet::CreateArmature() {
    platform::SkeletonFactory* factory = Scaffold_Mobile::Factory();
    return factory != nullptr ? factory->buildArmature(m_armatureName) : nullptr;
}

void BasePet::CreateForGame() {
    // The new skeleton is built before the old one goes, but the old one is dropped even when
    // building fails, so repeated calls never leave two on the clock.
    platform::ArmaturePtr fresh = CreateArmature();
    DropArmature();
    if (!fresh) {
        // Without a skeleton the pet has no state either, so it never walks.
        Scaffold_Mobile::LogS("pet: no skeleton " + m_armatureName);
        return;
    }
    m_armature = std::move(fresh);
    platform::SkeletonClock::shared().add(m_armature);
    const auto& display = m_armature->display();
    // The first pet built with offset -20 lands at x 260, y 425.
    display->setPosition(static_cast<float>(START_X_POS + GetRandomFactor()),
                         static_cast<float>(Y_POS + m_offsetY));
    display->setTouchable(false);
    m_armature->animation().playDefault();
    if (const auto& layer = GameCamera::Sprite4()) {
        layer->addChild(display);
    }
    // ChangeState does nothing without a current state, so the first state is installed and
    // entered directly, once the skeleton is in place for Enter to use.
    Replace(Idle::Instance());
    m_currState->Enter(*this);
}

platform::MovieClipPtr BasePet::getStaticClip() {
    // The default pivots 18 and 45 pass 36 and 140.
    return MakeStaticClip(m_armatureName + "_static", "dog_static", m_staticPivotX * 2,
                          m_staticPivotY * 2 + 50);
}

void BasePet::DropArmature() {
    if (!m_armature) {
        return;
    }
    // Leaving the clock comes before dispose, so the clock never advances a disposed skeleton. The
    // final reset makes a repeated call return at the top.
    platform::SkeletonClock::shared().remove(*m_armature);
    m_armature->display()->removeFromParent(true);
    m_armature->dispose();
    m_armature.reset();
}

void BasePet::Destroy() {
    DropArmature();
}

void BasePet::BaseUpdate(double dt) {
    static_cast<void>(dt);
}

void BasePet::Update(double dt) {
    if (!m_currState || !m_updateState) {
        return;
    }
    // While this flag is set, Replace parks the outgoing state instead of freeing it, since that
    // state's Execute is still on the stack. The parked states are released only after it returns.
    m_executing = true;
    m_currState->Execute(*this, dt);
    m_executing = false;
    m_leftStates.clear();
}

void BasePet::Play(const std::string& name, double fadeIn) {
    if (m_armature) {
        m_armature->animation().play(name, fadeIn);
    }
}

void BasePet::PlayIdleAnim() {
    Play("look_up");
}

void BasePet::PlayRunAnim() {
    Play("run");
}

void BasePet::PlayPreIdleAnim() {}

bool BasePet::PreIdleEnded() {
    return true;
}

bool BasePet::NeedPreIdle() {
    return false;
}

std::string BasePet::GetInappId() const {
    return m_inappId;
}

void BasePet::Replace(std::unique_ptr<State> state) {
    if (m_currState && m_executing) {
        m_leftStates.push_back(std::move(m_currState));
    }
    m_currState = std::move(state);
}

// The old state's Exit runs while it is still current, and Enter runs once the new one is, so
// GetStateId matches the state being called.
void BasePet::ChangeState(std::unique_ptr<State> newState) {
    if (!m_currState || !newState || m_currState->GetId() == newState->GetId()) {
        return;
    }
    m_currState->Exit(*this);
    Replace(std::move(newState));
    m_currState->Enter(*this);
}

double BasePet::GetPosX() const {
    return m_armature ? m_armature->display()->x() : 0;
}

void BasePet::Move(double dx, double dt) {
    if (!m_armature) {
        return;
    }
    // At speed 150 and dt 0.1 the step is 15 px: dx -40 moves the pet by -15, while dx -4 moves it
    // by -4 and lands on the goal.
    double step = m_speed * dt;
    if (std::abs(dx) < step) {
        step = std::abs(dx);
    }
    const auto& display = m_armature->display();
    display->setScaleX(1);
    if (dx < 0) {
        display->setScaleX(-1);
        step = -step;
    }
    display->setX(static_cast<float>(display->x() + step));
}

bool BasePet::CheckDirection(double dx) const {
    const int facing = GetFacing();
    // A dx of 0 is never the wrong way.
    return (dx > 0 && facing < 0) || (dx < 0 && facing > 0);
}

int BasePet::GetFacing() const {
    // The sign of the horizontal scale is the only record of facing; a pet without a skeleton
    // counts as facing right.
    return m_armature && m_armature->display()->scaleX() < 0 ? -1 : 1;
}

int BasePet::GetStateId() const {
    return m_currState ? m_currState->GetId() : -1;
}

void BasePet::SetCreateOffset(double offsetY) {
    m_offsetY = offsetY;
}

void BasePet::SetIsNet(bool isNet) {
    m_isNet = isNet;
}

double BasePet::GetRandomFactor() const {
    // Ordinals 0, 1, 2 give 10, 0, 10, so two pets built in a row do not start on the same spot.
    return std::fmod(m_randomFactorCounter, 2.0) == 0 ? 10 : 0;
}

platform::ArmaturePtr BasePet::GetArmature() const {
    return m_armature;
}

void BasePet::SetUpdateState(bool updateState) {
    m_updateState = updateState;
}

void BasePet::OnTargetDestroyed(Target& target) {
    static_cast<void>(target);
}
