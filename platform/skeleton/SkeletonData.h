#pragma once

#include "platform/skeleton/AnimationData.h"
#include "platform/skeleton/BonePose.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

/// A bone of the setup pose; `parent` indexes an earlier bone, or is none for a root.
struct BoneData {
    std::string name;
    std::optional<std::size_t> parent;
    BonePose setup;
};

/// A slot: what is drawn on a bone, either an atlas picture or a nested skeleton.
struct SlotData {
    std::string name;
    std::size_t bone = 0;
    std::string picture;
    std::string skeleton;
    /// Relative to the bone; rotation in radians.
    double x = 0;
    double y = 0;
    double rotation = 0;
    double scaleX = 1;
    double scaleY = 1;
    /// Fractions of the picture's untrimmed frame.
    double pivotX = 0.5;
    double pivotY = 0.5;
};

/// A skeleton as its description gives it: bones parents first, slots in draw order (back to
/// front), animations.
struct SkeletonData {
    std::string name;
    std::string defaultAnimation;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<AnimationData> animations;

    /// The animation called `animationName`, or none.
    const AnimationData* findAnimation(const std::string& animationName) const;
    /// The index of the bone called `boneName`, or none.
    std::optional<std::size_t> findBone(const std::string& boneName) const;
};

} // namespace platform
