#pragma once

#include <string>
#include <utility>
#include <vector>

/// A skeleton as the content tool builds it before it is written in the pack format
/// (platform/skeleton/SKELETON_FORMAT.md). Slots name parts by their picture name.
namespace content::rig {

struct Bone {
    std::string name;
    std::string parent; // empty for the root
    double x = 0;
    double y = 0;
    double rotation = 0; // degrees, clockwise on screen
};

/// Shows either a part picture or a nested skeleton.
struct Slot {
    std::string name;
    std::string bone;
    std::string part;
    std::string skeleton;
};

/// Offsets added to the bone's setup pose (scales multiply).
struct BoneKey {
    double t = 0;
    double x = 0;
    double y = 0;
    double rotation = 0;
    double scaleX = 1;
    double scaleY = 1;
    const char* tween = "linear";
};

struct SlotKey {
    double t = 0;
    bool visible = true;
};

struct Event {
    double t = 0;
    std::string name;
};

struct Animation {
    std::string name;
    double duration = 1;
    bool loop = false;
    double fadeIn = 0;
    std::vector<std::pair<std::string, std::vector<BoneKey>>> bones;
    std::vector<std::pair<std::string, std::vector<SlotKey>>> slots;
    std::vector<Event> events;
};

struct Skeleton {
    std::string name;
    std::string defaultAnimation;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<Animation> animations;
};

} // namespace content::rig
