#pragma once

#include "ArtPack.h"
#include "pets/PartArt.h"
#include "pets/SkeletonBuilder.h"

#include <deque>
#include <string>
#include <vector>

namespace content::pets {

/// The drawn parts and the skeletons of one pack, before its pictures are rendered.
struct Rig {
    std::deque<PartArt> parts; // a deque: references handed out stay valid
    nlohmann::json skeletons = nlohmann::json::array();

    /// Adds a part and returns it, for use in a slot.
    const PartArt& part(PartArt p);
    /// Adds a finished skeleton.
    void add(const SkeletonBuilder& skeleton) { skeletons.push_back(skeleton.toJson()); }
    /// The part called `name`, or none.
    const PartArt* findPart(const std::string& name) const;
    /// The skeleton called `name`, or none.
    const nlohmann::json* findSkeleton(const std::string& name) const;
};

/// Renders every part of `rig` at `scale` pixels per unit into the pack `name`.
ArtPack packOf(const std::string& name, const Rig& rig, double scale);

} // namespace content::pets
