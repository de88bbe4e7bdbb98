#pragma once

#include "pets/PartArt.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace content::pets {

/// One bone keyframe: offsets added to the setup pose, scales multiplied into it.
struct BoneKey {
    double t = 0;
    double x = 0;
    double y = 0;
    double rotation = 0;
    double scaleX = 1;
    double scaleY = 1;
    std::string tween = "easeInOut"; // how the value moves on to the next key
};

/// Collects one animation of a skeleton: bone keys, slot keys and frame events.
class AnimationBuilder {
public:
    AnimationBuilder(std::string name, double duration, bool loop, double fadeIn);

    /// Adds a keyframe of `bone`.
    AnimationBuilder& key(const std::string& bone, BoneKey k);
    /// Samples a looping motion of `bone`: `pose(phase)` for `samples` phases evenly spread over
    /// the duration (phase 0..1), the last key repeating the first so the loop is seamless.
    AnimationBuilder& cycle(const std::string& bone, int samples,
                            const std::function<BoneKey(double)>& pose);
    /// Shows or hides `slot` (and sets its alpha) from time `t` on.
    AnimationBuilder& slot(const std::string& slot, double t, bool visible, double alpha = 1);
    /// Raises the frame event `name` when playback passes `t` (inside the duration).
    AnimationBuilder& event(double t, const std::string& name);

    const std::string& name() const { return m_name; }
    double duration() const { return m_duration; }
    nlohmann::json toJson() const;

private:
    std::string m_name;
    double m_duration;
    bool m_loop;
    double m_fadeIn;
    std::map<std::string, std::vector<BoneKey>> m_bones;
    std::map<std::string, nlohmann::json> m_slots;
    nlohmann::json m_events = nlohmann::json::array();
};

/// Collects one skeleton of a pack: bones (parents first), slots in draw order, animations.
class SkeletonBuilder {
public:
    /// `textureScale`: pixels per skeleton unit of the pack's pictures.
    SkeletonBuilder(std::string name, double textureScale);

    /// Adds a bone under `parent` ("" for a root) at its setup pose.
    SkeletonBuilder& bone(const std::string& name, const std::string& parent, double x, double y,
                          double rotation = 0, double scale = 1);
    /// Adds a slot on `bone` showing `part`, its anchor at (x, y) of the bone; the slot is named
    /// after the part unless `slotName` is given.
    SkeletonBuilder& picture(const std::string& bone, const PartArt& part, double x = 0,
                             double y = 0, double rotation = 0, const std::string& slotName = "");
    /// Adds a slot on `bone` holding the nested skeleton `skeleton`.
    SkeletonBuilder& nested(const std::string& slotName, const std::string& bone,
                            const std::string& skeleton, double x = 0, double y = 0);
    /// Starts a new animation; the reference stays valid until the next call.
    AnimationBuilder& animation(const std::string& name, double duration, bool loop,
                                double fadeIn = 0.2);
    /// The animation played as soon as the skeleton is built.
    SkeletonBuilder& defaultAnimation(const std::string& name);

    const std::string& name() const { return m_name; }
    /// The skeleton in the pack format; throws std::logic_error on an inconsistent rig.
    nlohmann::json toJson() const;

private:
    std::string m_name;
    double m_scale;
    std::string m_default;
    nlohmann::json m_bones = nlohmann::json::array();
    nlohmann::json m_slots = nlohmann::json::array();
    std::vector<AnimationBuilder> m_animations;
};

} // namespace content::pets
