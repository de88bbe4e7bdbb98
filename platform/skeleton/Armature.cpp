/*
 * Runs a live skeleton. Each step advances the animation, turns the local bone poses into
 * matrices, places the slots by them, steps the nested skeletons and only then calls the
 * listeners. A listener may dispose the skeleton or edit the listener list, so the later stages
 * recheck m_disposed and work on copies of the list.
 */
#include "platform/skeleton/Armature.h"

namespace platform {

// The animation's callback holds a raw pointer to this object, so the armature must stay at one
// address. The data argument is moved from first; the body has to read m_data.
Armature::Armature(Private, std::shared_ptr<const SkeletonData> data)
    : m_data(std::move(data)), m_display(std::make_shared<Container>()),
      m_animation(m_data, [this] { updatePose(); }) {
    m_display->setName(m_data->name);
    m_bones.reserve(m_data->bones.size());
    for (const auto& bone : m_data->bones) {
        m_bones.push_back(std::make_shared<Bone>(bone.name));
    }
}

std::shared_ptr<Armature> Armature::create(std::shared_ptr<const SkeletonData> data,
                                           std::vector<SlotContent> contents, double textureScale) {
    auto armature = std::make_shared<Armature>(Private(), std::move(data));
    const SkeletonData& d = *armature->m_data;
    // A texture scale of 2 gives 0.5 units per pixel; zero, negative and NaN scales fall back to
    // 1.
    const double unitsPerPixel = textureScale > 0 ? 1.0 / textureScale : 1.0;
    // Pads missing entries with empty contents and drops surplus ones, so that indexing by slot
    // below stays in range.
    contents.resize(d.slots.size());
    armature->m_slots.reserve(d.slots.size());
    for (std::size_t i = 0; i < d.slots.size(); ++i) {
        Slot& slot =
            armature->m_slots.emplace_back(d.slots[i], std::move(contents[i]), unitsPerPixel);
        if (!slot.display()) {
            continue;
        }
        armature->m_display->addChild(slot.display());
        // A bone shows the first slot that shows something on it.
        Bone& bone = *armature->m_bones[slot.bone()];
        if (!bone.m_display) {
            bone.m_display = slot.display();
            bone.m_child = slot.child();
        } else if (!bone.m_child && slot.child()) {
            // The display stays that of the first showing slot, but the nested skeleton may come
            // from a later slot if the earlier ones had none.
            bone.m_child = slot.child();
        }
    }
    // Starting an animation does not pose anything, so updatePose() must follow for the skeleton
    // to be placed before its first advance. Without a default animation it gives the setup pose.
    armature->m_animation.playDefault();
    armature->updatePose();
    return armature;
}

BonePtr Armature::getBone(const std::string& boneName) const {
    for (const auto& bone : m_bones) {
        if (bone->name() == boneName) {
            return bone;
        }
    }
    return nullptr;
}

Armature::EventListenerId Armature::addEventListener(EventListener listener) {
    auto entry = std::make_shared<ListenerEntry>();
    entry->id = m_nextListenerId++;
    entry->callback = std::move(listener);
    m_listeners.push_back(entry);
    return entry->id;
}

// The flag matters as well as the erase: a running dispatch() walks its own copy of the list,
// which still holds the entry. An unknown id is ignored.
void Armature::removeEventListener(EventListenerId id) {
    for (auto it = m_listeners.begin(); it != m_listeners.end(); ++it) {
        if ((*it)->id == id) {
            (*it)->removed = true;
            m_listeners.erase(it);
            return;
        }
    }
}

void Armature::removeEventListeners() {
    for (auto& entry : m_listeners) {
        entry->removed = true;
    }
    m_listeners.clear();
}

void Armature::updatePose() {
    if (m_disposed) {
        return;
    }
    const std::vector<BonePose>& local = m_animation.evaluate();
    for (std::size_t i = 0; i < m_bones.size(); ++i) {
        Bone& bone = *m_bones[i];
        BonePose pose = local[i];
        // The game's offsets are added before the parent's matrix is applied, so child bones
        // inherit them.
        pose.rotation += bone.m_rotationOffset;
        pose.x += bone.m_offsetX;
        pose.y += bone.m_offsetY;
        Matrix2D matrix = pose.toMatrix();
        // Bones must be listed after their parents; otherwise this would read the parent's matrix
        // from the previous update.
        if (const auto& parent = m_data->bones[i].parent) {
            matrix = m_bones[*parent]->m_matrix * matrix;
        }
        bone.m_matrix = matrix;
        bone.m_global = BoneTransform::fromMatrix(matrix);
    }
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        const auto state = m_animation.slotState(i);
        m_slots[i].update(m_bones[m_slots[i].bone()]->m_matrix, state.visible, state.alpha);
    }
}

void Armature::advanceTime(double dt) {
    if (m_disposed) {
        return;
    }
    // A listener may drop the last owner of this skeleton; it stays alive until we return.
    const auto keepAlive = weak_from_this().lock();
    std::vector<SkeletonEvent> raised;
    m_animation.advance(dt, raised);
    updatePose();
    // A nested skeleton's listeners run inside this loop and may dispose this one, which ends the
    // loop and makes dispatch() return without reporting.
    for (std::size_t i = 0; i < m_slots.size() && !m_disposed; ++i) {
        if (const auto child = m_slots[i].child()) {
            child->advanceTime(dt);
        }
    }
    dispatch(raised);
}

void Armature::dispatch(std::vector<SkeletonEvent>& raised) {
    for (auto& event : raised) {
        if (m_disposed) {
            return;
        }
        event.armature = this;
        // Copied anew for each event, so listeners can add or remove entries without breaking the
        // loop; one added during the first event is called from the second on.
        const auto listeners = m_listeners;
        for (const auto& entry : listeners) {
            if (m_disposed) {
                return;
            }
            if (!entry->removed) {
                entry->callback(event);
            }
        }
    }
}

void Armature::dispose() {
    if (m_disposed) {
        return;
    }
    // Set before the teardown so that a nested call returns at once and a running dispatch()
    // stops.
    m_disposed = true;
    removeEventListeners();
    for (auto& slot : m_slots) {
        if (slot.child()) {
            slot.child()->dispose();
        }
    }
    m_display->removeFromParent();
    m_display->removeChildren(true);
}

} // namespace platform
