/*
 * Makes the pet laugh at random intervals: a countdown in the update starts the head's own
 * animation and a separate "pony_kek" skeleton. Each such skeleton is held in `m_arms` until its
 * "ended" frame event, `Destroy` or the destructor drops it, whichever comes first.
 */
#include "gameplay/Pets/Pony.h"

#include "Scaffold_Mobile.h"
#include "gameplay/GameCamera.h"
#include "gameplay/Pets/PetRoster.h"

#include "platform/skeleton/SkeletonClock.h"
#include "platform/skeleton/SkeletonFactory.h"
#include "platform/util/Random.h"

#include <algorithm>

Pony::Pony() : timeToKek(NextDelay()) {
    Apply(PetRoster::Get(PONY_SKIN));
}

Pony::~Pony() {
    for (const platform::ArmaturePtr& kek : m_arms) {
        DropKek(kek);
    }
}

double Pony::NextDelay() {
    const double r = platform::Random::shared().uniformReal();
    // A draw of 0.5 gives 5 + 2.5 = 7.5 seconds.
    return 5 + 5 * r;
}

void Pony::Update(double dt) {
    // The bone is looked for again in each update until it is found, so the flag keeps the log to
    // one line.
    if (!m_head && m_armature) {
        m_head = m_armature->getBone("head");
        if (!m_head && !m_reportedNoHead) {
            m_reportedNoHead = true;
            Scaffold_Mobile::LogS("pony: no head bone, its head does not laugh");
        }
    }
    timeToKek -= dt;
    if (timeToKek < 0) {
        // The new delay starts from scratch and the overshoot is lost, so one long update starts
        // one kek, not several.
        timeToKek = NextDelay();
        Kek();
    }
    BasePet::Update(dt);
}

void Pony::Kek() {
    if (!m_armature) {
        return;
    }
    if (m_head && m_head->childArmature()) {
        m_head->childArmature()->animation().play("kek", 0);
    }
    platform::SkeletonFactory* factory = Scaffold_Mobile::Factory();
    platform::ArmaturePtr kek = factory != nullptr ? factory->buildArmature("pony_kek") : nullptr;
    if (!kek) {
        if (!m_reportedNoKek) {
            m_reportedNoKek = true;
            Scaffold_Mobile::LogS("pony: no skeleton pony_kek, no laugh");
        }
        return;
    }
    const auto& display = m_armature->display();
    kek->display()->setPosition(display->x(), display->y());
    // Takes over the pet's horizontal scale, and with its sign the side the pet faces.
    kek->display()->setScaleX(display->scaleX());
    kek->display()->setTouchable(false);
    platform::SkeletonClock::shared().add(kek);
    // The kek ends itself at its "ended" mark; the skeleton allows that inside its listener.
    platform::Armature* raw = kek.get();
    kek->addEventListener([this, raw](const platform::SkeletonEvent& event) {
        if (event.type != platform::SkeletonEvent::Type::Frame || event.label != "ended") {
            return;
        }
        const auto it =
            std::find_if(m_arms.begin(), m_arms.end(),
                         [raw](const platform::ArmaturePtr& a) { return a.get() == raw; });
        if (it == m_arms.end()) {
            return;
        }
        // This copy keeps the skeleton alive once the list has let go of it, while its own
        // listener is still running.
        const platform::ArmaturePtr ended = *it;
        m_arms.erase(it);
        ended->removeEventListeners();
        DropKek(ended);
    });
    kek->animation().playDefault();
    if (const auto& layer = GameCamera::Sprite3()) {
        layer->addChild(kek->display());
    }
    m_arms.push_back(std::move(kek));
}

void Pony::DropKek(const platform::ArmaturePtr& kek) {
    // Off the clock before it is disposed, so the clock does not advance a disposed skeleton.
    platform::SkeletonClock::shared().remove(*kek);
    kek->display()->removeFromParent(true);
    kek->dispose();
}

void Pony::Destroy() {
    BasePet::Destroy();
    // The list is emptied before the keks are dropped, so an "ended" event arriving meanwhile
    // finds nothing to drop a second time.
    const std::vector<platform::ArmaturePtr> keks = std::move(m_arms);
    m_arms.clear();
    for (const platform::ArmaturePtr& kek : keks) {
        DropKek(kek);
    }
    m_head.reset();
}
