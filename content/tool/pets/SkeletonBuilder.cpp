/*
 * Builds the JSON of one skeleton in two stages: the chained calls gather bones, slots and
 * animation keys, and SkeletonBuilder::toJson then cross-checks them and writes everything out.
 * Key and event times are checked as they are added, while references by name wait until toJson,
 * so an animation may mention slots that are added after it. The bone list itself must still run
 * from parents to children. toJson changes nothing in the builders, and a failed check throws
 * std::logic_error.
 */
#include "pets/SkeletonBuilder.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

namespace content::pets {

namespace {

// Keeps the files short and stable: 3 decimals is far below a pixel.
double tidy(double v) {
    const double r = std::round(v * 1000.0) / 1000.0;
    // Rounding -0.0004 gives -0.0, which compares equal to 0 and is replaced by plain 0.0, so no
    // "-0.0" reaches the JSON.
    return r == 0 ? 0.0 : r;
}

void fail(const std::string& what) {
    throw std::logic_error("rig: " + what);
}

} // namespace

AnimationBuilder::AnimationBuilder(std::string name, double duration, bool loop, double fadeIn)
    : m_name(std::move(name)), m_duration(duration), m_loop(loop), m_fadeIn(fadeIn) {
    // Written as a negation so that NaN is refused along with zero and negative durations.
    if (!(duration > 0)) {
        fail("animation " + m_name + " needs a positive duration");
    }
}

AnimationBuilder& AnimationBuilder::key(const std::string& bone, BoneKey k) {
    // The small tolerance accepts a time that arithmetic, such as the division in cycle, has
    // pushed a rounding error past the end.
    if (k.t < 0 || k.t > m_duration + 1e-9) {
        fail("key of " + bone + " outside animation " + m_name);
    }
    m_bones[bone].push_back(std::move(k));
    return *this;
}

AnimationBuilder& AnimationBuilder::cycle(const std::string& bone, int samples,
                                          const std::function<BoneKey(double)>& pose) {
    for (int i = 0; i <= samples; ++i) {
        // The modulo folds the last step back to phase 0: with 4 samples the phases are 0, 0.25,
        // 0.5, 0.75 and 0 again, the fifth key sitting at the full duration.
        const double phase = static_cast<double>(i % samples) / samples;
        BoneKey k = pose(phase);
        // Time and tween are set after the call, so whatever `pose` put in those two fields is
        // overwritten; only its offsets, rotation and scales count.
        k.t = m_duration * i / samples;
        k.tween = "linear";
        key(bone, k);
    }
    return *this;
}

AnimationBuilder& AnimationBuilder::slot(const std::string& slot, double t, bool visible,
                                         double alpha) {
    if (t < 0 || t > m_duration) {
        fail("slot key of " + slot + " outside animation " + m_name);
    }
    m_slots[slot].push_back({{"t", tidy(t)}, {"visible", visible}, {"alpha", tidy(alpha)}});
    return *this;
}

AnimationBuilder& AnimationBuilder::event(double t, const std::string& name) {
    // An event on the very last frame could be skipped by a played-once animation that stops
    // there, so every event sits strictly inside the duration.
    if (t < 0 || t >= m_duration) {
        fail("event " + name + " outside animation " + m_name);
    }
    m_events.push_back({{"t", tidy(t)}, {"name", name}});
    return *this;
}

nlohmann::json AnimationBuilder::toJson() const {
    nlohmann::json bones = nlohmann::json::object();
    for (const auto& [bone, unsorted] : m_bones) {
        std::vector<BoneKey> keys = unsorted;
        // Keys may be added in any order. The sort works on a copy, as this method is const, and
        // being stable it keeps keys of equal time in the order they were added.
        std::stable_sort(keys.begin(), keys.end(),
                         [](const BoneKey& a, const BoneKey& b) { return a.t < b.t; });
        nlohmann::json list = nlohmann::json::array();
        for (const BoneKey& k : keys) {
            nlohmann::json j = {{"t", tidy(k.t)}};
            // A field is left out when its rounded value equals the neutral one, 0 for offsets and
            // rotation or 1 for scales. Comparing after rounding drops an x of 0.0004 too, instead
            // of writing it as 0.
            if (tidy(k.x) != 0) {
                j["x"] = tidy(k.x);
            }
            if (tidy(k.y) != 0) {
                j["y"] = tidy(k.y);
            }
            if (tidy(k.rotation) != 0) {
                j["rotation"] = tidy(k.rotation);
            }
            if (tidy(k.scaleX) != 1) {
                j["scaleX"] = tidy(k.scaleX);
            }
            if (tidy(k.scaleY) != 1) {
                j["scaleY"] = tidy(k.scaleY);
            }
            // The tween left out is "linear", not BoneKey's own default, so a key that never set
            // its tween is written with "easeInOut".
            if (k.tween != "linear") {
                j["tween"] = k.tween;
            }
            list.push_back(std::move(j));
        }
        bones[bone] = std::move(list);
    }
    nlohmann::json slots = nlohmann::json::object();
    for (const auto& [slot, keys] : m_slots) {
        nlohmann::json list = keys;
        // These times were already rounded when the keys were added, so two keys that round to the
        // same time count as equal and stay in the order of the calls.
        std::stable_sort(list.begin(), list.end(),
                         [](const nlohmann::json& a, const nlohmann::json& b) {
                             return a["t"].get<double>() < b["t"].get<double>();
                         });
        slots[slot] = std::move(list);
    }
    nlohmann::json j = {{"name", m_name},    {"duration", tidy(m_duration)},
                        {"loop", m_loop},    {"fadeIn", tidy(m_fadeIn)},
                        {"bones", bones},    {"slots", slots},
                        {"events", m_events}};
    return j;
}

SkeletonBuilder::SkeletonBuilder(std::string name, double textureScale)
    : m_name(std::move(name)), m_scale(textureScale) {}

SkeletonBuilder& SkeletonBuilder::bone(const std::string& name, const std::string& parent, double x,
                                       double y, double rotation, double scale) {
    nlohmann::json b = {{"name", name}};
    if (!parent.empty()) {
        b["parent"] = parent;
    }
    b["x"] = tidy(x);
    b["y"] = tidy(y);
    if (tidy(rotation) != 0) {
        b["rotation"] = tidy(rotation);
    }
    if (tidy(scale) != 1) {
        b["scaleX"] = tidy(scale);
        b["scaleY"] = tidy(scale);
    }
    m_bones.push_back(std::move(b));
    return *this;
}

SkeletonBuilder& SkeletonBuilder::picture(const std::string& bone, const PartArt& part, double x,
                                          double y, double rotation, const std::string& slotName) {
    // The pivot is derived from the part's layout at this skeleton's texture scale. It keeps 5
    // decimals where the other numbers keep 3: 0.123456 is written as 0.12346.
    const PictureLayout l = layoutOf(part, m_scale);
    nlohmann::json s = {{"name", slotName.empty() ? part.name : slotName},
                        {"bone", bone},
                        {"picture", part.name},
                        {"x", tidy(x)},
                        {"y", tidy(y)},
                        {"pivotX", std::round(l.pivotX * 1e5) / 1e5},
                        {"pivotY", std::round(l.pivotY * 1e5) / 1e5}};
    if (tidy(rotation) != 0) {
        s["rotation"] = tidy(rotation);
    }
    m_slots.push_back(std::move(s));
    return *this;
}

SkeletonBuilder& SkeletonBuilder::nested(const std::string& slotName, const std::string& bone,
                                         const std::string& skeleton, double x, double y) {
    m_slots.push_back({{"name", slotName},
                       {"bone", bone},
                       {"skeleton", skeleton},
                       {"x", tidy(x)},
                       {"y", tidy(y)}});
    return *this;
}

AnimationBuilder& SkeletonBuilder::animation(const std::string& name, double duration, bool loop,
                                             double fadeIn) {
    // Growing the vector can move the builders it holds, which is why an earlier reference must
    // not be used after this call.
    m_animations.emplace_back(name, duration, loop, fadeIn);
    return m_animations.back();
}

SkeletonBuilder& SkeletonBuilder::defaultAnimation(const std::string& name) {
    m_default = name;
    return *this;
}

nlohmann::json SkeletonBuilder::toJson() const {
    std::set<std::string> bones;
    for (const auto& b : m_bones) {
        const std::string name = b["name"];
        // The set holds just the bones seen so far, and a bone's own name goes in after this test,
        // so a bone can't be its own parent and no cycle can form.
        if (b.contains("parent") && !bones.contains(b["parent"].get<std::string>())) {
            fail(m_name + ": bone " + name + " before its parent");
        }
        if (!bones.insert(name).second) {
            fail(m_name + ": bone " + name + " twice");
        }
    }
    std::set<std::string> slots;
    for (const auto& s : m_slots) {
        if (!bones.contains(s["bone"].get<std::string>())) {
            fail(m_name + ": slot on unknown bone " + s["bone"].get<std::string>());
        }
        // A part shown twice in one skeleton needs a `slotName` for at least one of the two, since
        // both slots would otherwise take the part's name.
        if (!slots.insert(s["name"].get<std::string>()).second) {
            fail(m_name + ": slot " + s["name"].get<std::string>() + " twice");
        }
    }
    nlohmann::json animations = nlohmann::json::array();
    bool hasDefault = false;
    for (const AnimationBuilder& a : m_animations) {
        nlohmann::json j = a.toJson();
        for (const auto& [bone, keys] : j["bones"].items()) {
            if (!bones.contains(bone)) {
                fail(m_name + "." + a.name() + ": keys of unknown bone " + bone);
            }
        }
        for (const auto& [slot, keys] : j["slots"].items()) {
            if (!slots.contains(slot)) {
                fail(m_name + "." + a.name() + ": keys of unknown slot " + slot);
            }
        }
        hasDefault = hasDefault || a.name() == m_default;
        animations.push_back(std::move(j));
    }
    // This also rejects a skeleton without animations, because the flag can only be set inside the
    // loop above.
    if (!hasDefault) {
        fail(m_name + ": default animation '" + m_default + "' missing");
    }
    return {{"name", m_name},
            {"defaultAnimation", m_default},
            {"bones", m_bones},
            {"slots", m_slots},
            {"animations", animations}};
}

} // namespace content::pets
