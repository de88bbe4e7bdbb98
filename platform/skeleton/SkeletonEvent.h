#pragma once

#include <string>

namespace platform {

class Armature;

/// What a skeleton reports to its listeners while it advances.
struct SkeletonEvent {
    enum class Type {
        /// Playback passed a labelled mark of the animation.
        Frame,
        /// A played-once animation reached its end.
        Complete,
    };
    Type type = Type::Frame;
    /// The mark's label (empty for Complete).
    std::string label;
    /// The animation that raised it.
    std::string animation;
    /// The skeleton that raised it; valid while the listener runs.
    Armature* armature = nullptr;
};

} // namespace platform
