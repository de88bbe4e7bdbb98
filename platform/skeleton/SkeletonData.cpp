/*
 * Finds animations and bones by a linear scan; with duplicate names the first wins.
 */
#include "platform/skeleton/SkeletonData.h"

namespace platform {

// The pointer leads into `animations`, so it is valid only while that vector is alive and
// unchanged.
const AnimationData* SkeletonData::findAnimation(const std::string& animationName) const {
    for (const auto& animation : animations) {
        if (animation.name == animationName) {
            return &animation;
        }
    }
    return nullptr;
}

std::optional<std::size_t> SkeletonData::findBone(const std::string& boneName) const {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (bones[i].name == boneName) {
            return i;
        }
    }
    return std::nullopt;
}

} // namespace platform
