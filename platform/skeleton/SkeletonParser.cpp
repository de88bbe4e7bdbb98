/*
 * Turns JSON text into checked skeleton and atlas data in which names of parents, bones and slots
 * are resolved to indices. The public functions parse the text, wrap the document in JsonFields,
 * which carries the wording of the place for error messages, and pass it to the file-local
 * readers. Order matters within a skeleton: bones are read first, slots look up their bones, and
 * animations look up both. Code after a fail or failAt call uses the value just checked, so it
 * depends on those calls not returning.
 */
#include "platform/skeleton/SkeletonParser.h"

#include "platform/skeleton/JsonFields.h"
#include "platform/skeleton/SkeletonFormatError.h"

#include <numbers>
#include <set>

namespace platform {

namespace {

// A half turn of 180 gives pi, so 90 becomes about 1.5708.
double radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

/// The pose fields shared by setup bones and bone keys; angles read in degrees.
BonePose readPose(const JsonFields& fields) {
    // Absent fields leave the pose neutral: 0 for positions and angles but 1 for scales, since a
    // scale of 0 would collapse the bone.
    BonePose pose;
    pose.x = fields.number("x", 0);
    pose.y = fields.number("y", 0);
    pose.rotation = radians(fields.number("rotation", 0));
    pose.skewX = radians(fields.number("skewX", 0));
    pose.skewY = radians(fields.number("skewY", 0));
    pose.scaleX = fields.number("scaleX", 1);
    pose.scaleY = fields.number("scaleY", 1);
    return pose;
}

std::vector<BoneData> readBones(const JsonFields& skeleton) {
    std::vector<BoneData> bones;
    for (const auto& value : skeleton.array("bones")) {
        // The name is not known yet, so a fault in it is reported by the bone's place in the list,
        // counted from 0. Once it is read, `named` reports by name instead.
        const JsonFields fields(value, skeleton.where() + ", bone " + std::to_string(bones.size()));
        BoneData bone;
        bone.name = fields.name("name");
        const JsonFields named(value, skeleton.where() + ", bone '" + bone.name + "'");
        // Parents, slots and animation keys refer to bones by name, so a repeated name would make
        // those references ambiguous.
        for (const auto& earlier : bones) {
            if (earlier.name == bone.name) {
                named.fail("is listed twice");
            }
        }
        if (named.has("parent")) {
            const std::string parent = named.name("parent");
            // Searches only the bones read so far, and the current one is not among them yet. A
            // parent's index is therefore always lower than its child's, which rules out cycles
            // and self-parenting. With root, arm and hand in that order, a hand whose parent is
            // arm gets parent 1.
            for (std::size_t i = 0; i < bones.size(); ++i) {
                if (bones[i].name == parent) {
                    bone.parent = i;
                }
            }
            if (!bone.parent) {
                named.fail("names an unknown parent '" + parent + "' (parents come first)");
            }
        }
        bone.setup = readPose(named);
        bones.push_back(std::move(bone));
    }
    return bones;
}

std::vector<SlotData> readSlots(const JsonFields& skeleton, const std::vector<BoneData>& bones) {
    std::vector<SlotData> slots;
    for (const auto& value : skeleton.array("slots", true)) {
        const JsonFields first(value, skeleton.where() + ", slot " + std::to_string(slots.size()));
        SlotData slot;
        slot.name = first.name("name");
        const JsonFields fields(value, skeleton.where() + ", slot '" + slot.name + "'");
        // Animations address slots by name, so slot names must be unique within the skeleton just
        // as bone names are.
        for (const auto& earlier : slots) {
            if (earlier.name == slot.name) {
                fields.fail("is listed twice");
            }
        }
        const std::string bone = fields.name("bone");
        // A separate flag is needed because 0 is a valid bone index and cannot stand for a miss.
        bool found = false;
        for (std::size_t i = 0; i < bones.size(); ++i) {
            if (bones[i].name == bone) {
                slot.bone = i;
                found = true;
            }
        }
        if (!found) {
            fields.fail("names an unknown bone '" + bone + "'");
        }
        slot.picture = fields.text("picture", "");
        slot.skeleton = fields.text("skeleton", "");
        // The two tests are equal when both texts are empty or both are set, and either case is
        // refused. One empty and one filled passes.
        if (slot.picture.empty() == slot.skeleton.empty()) {
            fields.fail("must show exactly one of 'picture' and 'skeleton'");
        }
        slot.x = fields.number("x", 0);
        slot.y = fields.number("y", 0);
        slot.rotation = radians(fields.number("rotation", 0));
        slot.scaleX = fields.number("scaleX", 1);
        slot.scaleY = fields.number("scaleY", 1);
        // The pivot is a share of the picture's size, not a pixel position, and defaults to the
        // centre. Slot multiplies it by the width and height.
        slot.pivotX = fields.number("pivotX", 0.5);
        slot.pivotY = fields.number("pivotY", 0.5);
        slots.push_back(std::move(slot));
    }
    return slots;
}

/// Checks that key times ascend within [0, duration].
void checkKeyTime(const JsonFields& key, double t, double previous, double duration) {
    // Both ends are allowed, and so is a time equal to the previous one. With duration 1 and a
    // previous key at 0.5, times 0.5 and 1 pass, while 0.4 and 1.2 fail.
    if (t < 0 || t > duration) {
        key.fail("lies outside the animation's duration");
    }
    if (t < previous) {
        key.fail("comes before the previous key");
    }
}

std::vector<BoneKey> readBoneKeys(const std::string& where, const nlohmann::json& list,
                                  double duration) {
    if (!list.is_array()) {
        JsonFields::failAt(where, "is not a list of keys");
    }
    std::vector<BoneKey> keys;
    for (const auto& value : list) {
        const JsonFields fields(value, where + ", key " + std::to_string(keys.size()));
        BoneKey key;
        key.t = fields.number("t", 0);
        // The first key has no predecessor and is compared with 0, so it may start later than the
        // animation does.
        checkKeyTime(fields, key.t, keys.empty() ? 0 : keys.back().t, duration);
        key.offset = readPose(fields);
        const std::string tween = fields.text("tween", "linear");
        const auto kind = tweenFromName(tween);
        if (!kind) {
            fields.fail("has an unknown tween '" + tween + "'");
        }
        key.tween = *kind;
        keys.push_back(key);
    }
    return keys;
}

std::vector<SlotKey> readSlotKeys(const std::string& where, const nlohmann::json& list,
                                  double duration) {
    if (!list.is_array()) {
        JsonFields::failAt(where, "is not a list of keys");
    }
    std::vector<SlotKey> keys;
    for (const auto& value : list) {
        const JsonFields fields(value, where + ", key " + std::to_string(keys.size()));
        SlotKey key;
        key.t = fields.number("t", 0);
        checkKeyTime(fields, key.t, keys.empty() ? 0 : keys.back().t, duration);
        // A key that leaves these out means visible at full alpha; nothing is carried over from
        // the key before it.
        key.visible = fields.boolean("visible", true);
        key.alpha = fields.number("alpha", 1);
        keys.push_back(key);
    }
    return keys;
}

// `data` must already hold the bones and slots, because the key lists are stored by their indices.
// Its animations may still be incomplete, as they are not consulted here.
AnimationData readAnimation(const JsonFields& skeleton, const nlohmann::json& value,
                            const SkeletonData& data) {
    const JsonFields first(value, skeleton.where() + ", animation");
    AnimationData animation;
    animation.name = first.name("name");
    const JsonFields fields(value, skeleton.where() + ", animation '" + animation.name + "'");
    // A missing duration reads as 0 and is refused by the next check, which makes the field
    // mandatory in effect.
    animation.duration = fields.number("duration", 0);
    if (animation.duration <= 0) {
        fields.fail("has a duration that is not positive");
    }
    animation.loop = fields.boolean("loop", false);
    animation.fadeIn = fields.number("fadeIn", 0);
    if (animation.fadeIn < 0) {
        fields.fail("has a negative fadeIn");
    }
    // One list per bone keeps boneKeys[i] matched to bones[i]. With three bones and keys only for
    // index 2, lists 0 and 1 stay empty.
    animation.boneKeys.resize(data.bones.size());
    for (const auto& [bone, keys] : fields.object("bones", true).items()) {
        const auto index = data.findBone(bone);
        const std::string where = fields.where() + ", bone '" + bone + "'";
        if (!index) {
            JsonFields::failAt(where, "is not a bone of the skeleton");
        }
        animation.boneKeys[*index] = readBoneKeys(where, keys, animation.duration);
    }
    // Slots follow the same layout: slotKeys[i] belongs to slots[i], and a slot the animation does
    // not mention keeps an empty list.
    animation.slotKeys.resize(data.slots.size());
    for (const auto& [slot, keys] : fields.object("slots", true).items()) {
        const std::string where = fields.where() + ", slot '" + slot + "'";
        std::optional<std::size_t> index;
        for (std::size_t i = 0; i < data.slots.size(); ++i) {
            if (data.slots[i].name == slot) {
                index = i;
            }
        }
        if (!index) {
            JsonFields::failAt(where, "is not a slot of the skeleton");
        }
        animation.slotKeys[*index] = readSlotKeys(where, keys, animation.duration);
    }
    // Events form one list for the whole animation. They must come in time order, and events
    // sharing a time keep the order of the description.
    for (const auto& event : fields.array("events", true)) {
        const JsonFields e(event, fields.where() + ", event");
        FrameEventData frameEvent;
        frameEvent.t = e.number("t", 0);
        frameEvent.name = e.name("name");
        checkKeyTime(e, frameEvent.t, animation.events.empty() ? 0 : animation.events.back().t,
                     animation.duration);
        animation.events.push_back(std::move(frameEvent));
    }
    return animation;
}

} // namespace

nlohmann::json SkeletonParser::parseJson(std::string_view text) {
    // The last argument turns parser exceptions off, so malformed text comes back as a discarded
    // value and can be reported as this format's own error type.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        throw SkeletonFormatError("not valid JSON");
    }
    return json;
}

SkeletonData SkeletonParser::parseSkeleton(const nlohmann::json& json) {
    const JsonFields first(json, "skeleton");
    SkeletonData data;
    data.name = first.name("name");
    const JsonFields fields(json, "skeleton '" + data.name + "'");
    data.bones = readBones(fields);
    if (data.bones.empty()) {
        fields.fail("has no bones");
    }
    data.slots = readSlots(fields, data.bones);
    for (const auto& animation : fields.array("animations", true)) {
        AnimationData parsed = readAnimation(fields, animation, data);
        // Must run before the push below, otherwise the animation would find itself and be
        // reported as a duplicate.
        if (data.findAnimation(parsed.name) != nullptr) {
            fields.fail("lists animation '" + parsed.name + "' twice");
        }
        data.animations.push_back(std::move(parsed));
    }
    data.defaultAnimation = fields.text("defaultAnimation", "");
    // Checked last, when the animations are known. An empty name is accepted and means the
    // description names no default.
    if (!data.defaultAnimation.empty() && data.findAnimation(data.defaultAnimation) == nullptr) {
        fields.fail("names an unknown default animation '" + data.defaultAnimation + "'");
    }
    return data;
}

namespace {
std::vector<SkeletonData> readSkeletonList(const JsonFields& fields) {
    std::vector<SkeletonData> skeletons;
    std::set<std::string> names;
    for (const auto& skeleton : fields.array("skeletons")) {
        SkeletonData data = SkeletonParser::parseSkeleton(skeleton);
        // `insert` reports false when the name is already in the set. The set keeps its own copy,
        // so the data can be moved away afterwards.
        if (!names.insert(data.name).second) {
            fields.fail("lists skeleton '" + data.name + "' twice");
        }
        skeletons.push_back(std::move(data));
    }
    return skeletons;
}
} // namespace

namespace {
AtlasDescription readAtlas(const JsonFields& atlas) {
    AtlasDescription description;
    description.image = atlas.text("image", "");
    std::string error;
    // parseFrames reports a fault through `error` and an empty result, which is turned into the
    // exception used by the rest of the parser.
    auto entries = AtlasDescription::parseFrames(atlas.object("frames"), atlas.where(), error);
    if (!entries) {
        throw SkeletonFormatError(error);
    }
    description.entries = std::move(*entries);
    return description;
}

/// A plain file name: no folder part, so a pack can only name a picture beside itself.
bool isPlainFileName(const std::string& name) {
    // "." and ".." hold no separator, so they need tests of their own. "a.png" passes, while
    // "art/a.png", "art\a.png" and "C:a.png" fail on every platform.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\:") == std::string::npos;
}
} // namespace

SkeletonParser::Pack SkeletonParser::parsePack(std::string_view text) {
    const nlohmann::json json = parseJson(text);
    const JsonFields fields(json, "pack");
    Pack pack;
    pack.atlas = readAtlas(JsonFields(fields.object("atlas"), "atlas"));
    // readAtlas gives an empty text for a missing image, which fails here, so a pack must name one
    // even though a separate atlas description need not.
    if (!isPlainFileName(pack.atlas.image)) {
        fields.fail("its atlas image must be a plain file name beside the pack");
    }
    pack.skeletons = readSkeletonList(fields);
    return pack;
}

AtlasDescription SkeletonParser::parseAtlas(std::string_view text) {
    const nlohmann::json json = parseJson(text);
    return readAtlas(JsonFields(json, "atlas description"));
}

std::vector<SkeletonData> SkeletonParser::parseDescription(std::string_view text) {
    const nlohmann::json json = parseJson(text);
    const JsonFields fields(json, "skeleton description");
    // The mere presence of "skeletons" selects the list form; without it the whole document is
    // read as a single skeleton.
    if (fields.has("skeletons")) {
        return readSkeletonList(fields);
    }
    std::vector<SkeletonData> one;
    one.push_back(parseSkeleton(json));
    return one;
}

} // namespace platform
