#pragma once

#include "platform/skeleton/BonePose.h"
#include "platform/skeleton/Tween.h"

#include <string>
#include <vector>

namespace platform {

/// One key of a bone: the offset from the setup pose at time `t` and how it moves on.
struct BoneKey {
    double t = 0;
    BonePose offset;
    Tween tween = Tween::Linear;
};

/// One key of a slot: its visibility and alpha from time `t` until the next key.
struct SlotKey {
    double t = 0;
    bool visible = true;
    double alpha = 1;
};

/// A labelled mark on an animation's time line.
struct FrameEventData {
    double t = 0;
    std::string name;
};

/// One animation of a skeleton. Timelines are indexed like the skeleton's bones and slots; an
/// empty timeline leaves its bone in the setup pose (its slot as set up).
struct AnimationData {
    std::string name;
    double duration = 1;
    bool loop = false;
    double fadeIn = 0;
    std::vector<std::vector<BoneKey>> boneKeys;
    std::vector<std::vector<SlotKey>> slotKeys;
    /// In ascending time.
    std::vector<FrameEventData> events;

    /// The offset of bone `bone` at time `t` (keys held before the first and after the last).
    BonePose boneOffsetAt(std::size_t bone, double t) const;
    /// The slot key in force at time `t`, or none when the slot has no keys.
    const SlotKey* slotKeyAt(std::size_t slot, double t) const;
};

} // namespace platform
