#pragma once

#include "platform/skeleton/Armature.h"

#include <memory>
#include <vector>

namespace platform {

/// Advances the skeletons added to it by the frame time. It shares ownership of them, so adding,
/// removing or disposing any skeleton (the one being advanced included) from inside a frame
/// event during `advanceTime` is safe: a skeleton added then first moves on the next advance,
/// one removed or disposed is not advanced again.
class SkeletonClock {
public:
    /// The one clock the application advances once per frame.
    static SkeletonClock& shared();

    /// Adds a skeleton (once; adding it again changes nothing).
    void add(const ArmaturePtr& armature);
    /// Takes a skeleton off; no effect when it is not on the clock.
    void remove(const Armature& armature);
    bool contains(const Armature& armature) const;
    std::size_t size() const { return m_armatures.size(); }
    /// Takes every skeleton off.
    void clear() { m_armatures.clear(); }

    /// Advances every skeleton on the clock, in the order they were added. A call from inside
    /// a frame event of the same clock is ignored.
    void advanceTime(double dt);

private:
    std::vector<ArmaturePtr> m_armatures;
    bool m_advancing = false;
};

} // namespace platform
