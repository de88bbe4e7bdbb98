#pragma once

#include <memory>

class Target;

/// What a holder of a target may still read once the target is gone: the target while it
/// lives, and the box it had when it was last updated. The target empties `target` when it is
/// destroyed or freed, so a holder never reaches a destroyed target.
struct TargetTrace {
    Target* target = nullptr;
    /// x of the target's current position, px.
    double x = 0;
    /// y and height of the ring picture, px.
    double ringY = 0;
    double ringHeight = 1;
};

using TargetHandle = std::shared_ptr<const TargetTrace>;
