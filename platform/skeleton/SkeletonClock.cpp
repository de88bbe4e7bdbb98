/*
 * Keeps a list of shared skeletons, told apart by address, and moves them by the frame time.
 */
#include "platform/skeleton/SkeletonClock.h"

#include <algorithm>

namespace platform {

SkeletonClock& SkeletonClock::shared() {
    static SkeletonClock clock;
    return clock;
}

void SkeletonClock::add(const ArmaturePtr& armature) {
    if (armature && !contains(*armature)) {
        m_armatures.push_back(armature);
    }
}

void SkeletonClock::remove(const Armature& armature) {
    std::erase_if(m_armatures, [&](const ArmaturePtr& a) { return a.get() == &armature; });
}

bool SkeletonClock::contains(const Armature& armature) const {
    return std::any_of(m_armatures.begin(), m_armatures.end(),
                       [&](const ArmaturePtr& a) { return a.get() == &armature; });
}

void SkeletonClock::advanceTime(double dt) {
    // A nested call would move skeletons a second time within the same frame.
    if (m_advancing) {
        return;
    }
    // Clears the flag on every way out, exceptions included; left set, it would make all later
    // advances return at once.
    struct Advancing {
        bool& flag;
        explicit Advancing(bool& f) : flag(f) { flag = true; }
        ~Advancing() { flag = false; }
        Advancing(const Advancing&) = delete;
        Advancing& operator=(const Advancing&) = delete;
    } advancing(m_advancing);
    // The snapshot keeps every skeleton alive for the pass; one taken off meanwhile is skipped.
    const std::vector<ArmaturePtr> pass = m_armatures;
    for (const auto& armature : pass) {
        // Tests the live list, not the snapshot, so changes made by skeletons earlier in the pass
        // count.
        if (!armature->disposed() && contains(*armature)) {
            armature->advanceTime(dt);
        }
    }
    std::erase_if(m_armatures, [](const ArmaturePtr& a) { return a->disposed(); });
}

} // namespace platform
