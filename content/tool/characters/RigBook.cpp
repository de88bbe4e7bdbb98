/*
 * Takes a RigBook two ways: into a pack of pictures plus JSON skeletons, or straight onto a cairo
 * context as a still pose. Packing draws all the parts first, because a slot needs its picture's
 * centre and has to be dropped when its part drew nothing; a map of kept slots then tells the
 * animation writer which slot keys to drop as well. Painting skips pictures and calls the part
 * drawings directly, placing each slot by multiplying bone matrices up the parent chain.
 */
#include "characters/RigBook.h"

#include <nlohmann/json.hpp>

#include <numbers>
#include <stdexcept>

namespace content {

namespace {

using nlohmann::json;

json boneJson(const rig::Bone& bone) {
    json out = {{"name", bone.name}};
    if (!bone.parent.empty()) {
        out["parent"] = bone.parent;
    }
    out["x"] = bone.x;
    out["y"] = bone.y;
    out["rotation"] = bone.rotation;
    return out;
}

json boneKeyJson(const rig::BoneKey& key) {
    json out = {{"t", key.t}, {"x", key.x}, {"y", key.y}, {"rotation", key.rotation}};
    // Both scales are written as soon as one differs from 1, so a key with scales 1 and 0.9 stores
    // the pair.
    if (key.scaleX != 1 || key.scaleY != 1) {
        out["scaleX"] = key.scaleX;
        out["scaleY"] = key.scaleY;
    }
    out["tween"] = key.tween;
    return out;
}

json animationJson(const rig::Animation& animation, const std::map<std::string, bool>& slotKept) {
    json out = {{"name", animation.name},
                {"duration", animation.duration},
                {"loop", animation.loop},
                {"fadeIn", animation.fadeIn}};
    // Starts as an explicit object, so an animation without bone keys writes {} and not null. A
    // bone listed twice keeps its last list.
    json bones = json::object();
    for (const auto& [bone, keys] : animation.bones) {
        json list = json::array();
        for (const auto& key : keys) {
            list.push_back(boneKeyJson(key));
        }
        bones[bone] = list;
    }
    out["bones"] = bones;
    json slots = json::object();
    for (const auto& [slot, keys] : animation.slots) {
        const auto kept = slotKept.find(slot);
        // Drops keys for slots that were not written and also for names the skeleton does not
        // have, so the animation refers to no absent slot.
        if (kept == slotKept.end() || !kept->second) {
            continue;
        }
        json list = json::array();
        for (const auto& key : keys) {
            list.push_back({{"t", key.t}, {"visible", key.visible}, {"alpha", 1}});
        }
        slots[slot] = list;
    }
    out["slots"] = slots;
    json events = json::array();
    for (const auto& event : animation.events) {
        events.push_back({{"t", event.t}, {"name", event.name}});
    }
    out["events"] = events;
    return out;
}

/// Whether the slot shows when the skeleton's default animation starts.
bool shownAtStart(const rig::Skeleton& skeleton, const std::string& slot) {
    // Looks at the first key alone, which relies on keys being in time order. A slot whose first
    // key comes later, say at 0.5, counts as shown, as does a slot without keys.
    for (const auto& animation : skeleton.animations) {
        if (animation.name != skeleton.defaultAnimation) {
            continue;
        }
        for (const auto& [name, keys] : animation.slots) {
            if (name == slot && !keys.empty() && keys.front().t <= 0) {
                return keys.front().visible;
            }
        }
    }
    return true;
}

/// The bone's offset when the default animation starts.
rig::BoneKey startOffset(const rig::Skeleton& skeleton, const std::string& bone) {
    // Follows the same rule as shownAtStart(): without a key at the start, the default BoneKey
    // adds nothing and scales by 1, leaving the setup pose.
    for (const auto& animation : skeleton.animations) {
        if (animation.name != skeleton.defaultAnimation) {
            continue;
        }
        for (const auto& [name, keys] : animation.bones) {
            if (name == bone && !keys.empty() && keys.front().t <= 0) {
                return keys.front();
            }
        }
    }
    return rig::BoneKey{};
}

/// The bone's transform in its skeleton's space, as the default animation starts.
cairo_matrix_t boneMatrix(const rig::Skeleton& skeleton, const std::string& name, int depth = 0) {
    cairo_matrix_t world;
    cairo_matrix_init_identity(&world);
    // Stops a loop of parents from recursing for ever. Depths 0 to 64 pass, so a chain may hold up
    // to 65 bones.
    if (depth > 64) {
        throw std::runtime_error("bone chain too deep in " + skeleton.name);
    }
    for (const auto& bone : skeleton.bones) {
        if (bone.name != name) {
            continue;
        }
        const rig::BoneKey offset = startOffset(skeleton, name);
        cairo_matrix_t local;
        // Cairo applies the latest call to a point first, so a point is scaled, then rotated, then
        // moved. The key's offset is added to the bone's position and angle, while the scale comes
        // from the key alone.
        cairo_matrix_init_translate(&local, bone.x + offset.x, bone.y + offset.y);
        cairo_matrix_rotate(&local, (bone.rotation + offset.rotation) * std::numbers::pi / 180.0);
        cairo_matrix_scale(&local, offset.scaleX, offset.scaleY);
        if (bone.parent.empty()) {
            return local;
        }
        const cairo_matrix_t parent = boneMatrix(skeleton, bone.parent, depth + 1);
        // The first factor acts first: bone space to parent space, then on to the skeleton.
        // Swapping them would move the bone along the wrong axes.
        cairo_matrix_multiply(&world, &local, &parent);
        return world;
    }
    // Also reached when a bone names a parent that the skeleton does not contain.
    throw std::runtime_error("unknown bone " + name + " in " + skeleton.name);
}

} // namespace

// The first match wins. The pointer leads into the vector, so adding or removing skeletons can
// invalidate it.
const rig::Skeleton* RigBook::find(const std::string& name) const {
    for (const auto& skeleton : skeletons) {
        if (skeleton.name == name) {
            return &skeleton;
        }
    }
    return nullptr;
}

ArtPack packRigBook(const std::string& packName, const RigBook& book, double pixelsPerUnit) {
    ArtPack pack;
    pack.name = packName;
    std::map<std::string, PartPicture> drawn;
    for (const auto& [name, drawing] : book.parts) {
        // A part without ink gets no entry in drawn, and that absence is what removes its slots
        // below.
        if (auto part = drawPart(name, drawing, pixelsPerUnit)) {
            drawn.emplace(name, std::move(*part));
        }
    }
    for (const auto& skeleton : book.skeletons) {
        json bones = json::array();
        for (const auto& bone : skeleton.bones) {
            bones.push_back(boneJson(bone));
        }
        json slots = json::array();
        std::map<std::string, bool> kept;
        for (const auto& slot : skeleton.slots) {
            // A nested skeleton takes precedence over a part name and needs no picture, so its
            // slot is kept.
            if (!slot.skeleton.empty()) {
                slots.push_back(
                    {{"name", slot.name}, {"bone", slot.bone}, {"skeleton", slot.skeleton}});
                kept[slot.name] = true;
                continue;
            }
            const auto part = drawn.find(slot.part);
            kept[slot.name] = part != drawn.end();
            if (part == drawn.end()) {
                continue;
            }
            // With the pivot in the middle of the picture, x and y are the centre measured by
            // drawPart(), which puts the ink back where the drawing had it relative to the bone.
            slots.push_back({{"name", slot.name},
                             {"bone", slot.bone},
                             {"picture", slot.part},
                             {"x", part->second.centreX},
                             {"y", part->second.centreY},
                             {"pivotX", 0.5},
                             {"pivotY", 0.5}});
        }
        json animations = json::array();
        for (const auto& animation : skeleton.animations) {
            animations.push_back(animationJson(animation, kept));
        }
        json out = {{"name", skeleton.name}};
        if (!skeleton.defaultAnimation.empty()) {
            out["defaultAnimation"] = skeleton.defaultAnimation;
        }
        out["bones"] = bones;
        out["slots"] = slots;
        out["animations"] = animations;
        pack.skeletons.push_back(out);
    }
    // Moves the surfaces out, so this comes after the last use of drawn. Pictures follow the map's
    // name order and include parts that no slot shows.
    for (auto& [name, part] : drawn) {
        pack.pictures.push_back(std::move(part.picture));
    }
    return pack;
}

void paintSetupPose(cairo_t* cr, const RigBook& book, const std::string& name) {
    const rig::Skeleton* skeleton = book.find(name);
    if (skeleton == nullptr) {
        throw std::runtime_error("no skeleton " + name + " to paint");
    }
    // Slots are painted in list order, so later ones cover earlier ones.
    for (const auto& slot : skeleton->slots) {
        if (!shownAtStart(*skeleton, slot.name)) {
            continue;
        }
        const cairo_matrix_t bone = boneMatrix(*skeleton, slot.bone);
        cairo_save(cr);
        // Adds the bone's matrix to the caller's transform; the restore below undoes it, so that
        // slots do not build on one another.
        cairo_transform(cr, &bone);
        if (!slot.skeleton.empty()) {
            // The nested skeleton draws from this bone's origin and starts from its own default
            // animation.
            paintSetupPose(cr, book, slot.skeleton);
        } else if (const auto part = book.parts.find(slot.part); part != book.parts.end()) {
            part->second(cr);
        }
        cairo_restore(cr);
    }
}

} // namespace content
