#pragma once

#include "platform/display/Container.h"
#include "platform/skeleton/ArmatureAnimation.h"
#include "platform/skeleton/Bone.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonEvent.h"
#include "platform/skeleton/Slot.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

/// A live skeleton: bones posed by its animation controller, shown as a display-list container
/// of its slots' pictures and nested skeletons. Nested skeletons advance with it and raise
/// their own events to listeners registered on them. Always owned through `std::shared_ptr`;
/// disposing it, or dropping it, inside one of its own listeners is safe.
class Armature : public std::enable_shared_from_this<Armature> {
    struct Private {
        explicit Private() = default;
    };

public:
    using EventListener = std::function<void(const SkeletonEvent&)>;
    using EventListenerId = std::uint64_t;

    /// A skeleton of `data` whose slots show `contents` (one per slot, in slot order; missing
    /// entries show nothing). Pictures are `1 / textureScale` units per pixel. It starts on its
    /// default animation, or in its setup pose.
    static std::shared_ptr<Armature> create(std::shared_ptr<const SkeletonData> data,
                                            std::vector<SlotContent> contents, double textureScale);
    Armature(Private, std::shared_ptr<const SkeletonData> data);
    Armature(const Armature&) = delete;
    Armature& operator=(const Armature&) = delete;

    /// The skeleton's name in its data.
    const std::string& name() const { return m_data->name; }
    /// The container the game places, turns, scales (a negative x scale mirrors), fades and
    /// filters.
    const ContainerPtr& display() const { return m_display; }
    /// The bone called `boneName`, or none.
    BonePtr getBone(const std::string& boneName) const;
    const std::vector<BonePtr>& bones() const { return m_bones; }
    ArmatureAnimation& animation() { return m_animation; }
    const ArmatureAnimation& animation() const { return m_animation; }

    /// Adds a listener for frame events and completions; safe inside a running listener (the new
    /// one hears the next event on).
    EventListenerId addEventListener(EventListener listener);
    /// Removes a listener; safe inside a running listener (it is not called again).
    void removeEventListener(EventListenerId id);
    void removeEventListeners();

    /// Advances the animation by `dt` seconds, poses the bones (with their offsets), advances
    /// the nested skeletons, then reports what was raised. Nothing happens once disposed.
    void advanceTime(double dt);
    /// Poses bones and slots from the animation's current time without advancing it.
    void updatePose();
    /// Takes the display off its parent and empties it, disposes the nested skeletons and
    /// drops every listener. Safe to call more than once and from inside a listener.
    void dispose();
    bool disposed() const { return m_disposed; }

private:
    struct ListenerEntry {
        EventListenerId id;
        EventListener callback;
        bool removed = false;
    };

    void dispatch(std::vector<SkeletonEvent>& raised);

    std::shared_ptr<const SkeletonData> m_data;
    ContainerPtr m_display;
    std::vector<BonePtr> m_bones;
    std::vector<Slot> m_slots;
    ArmatureAnimation m_animation;
    std::vector<std::shared_ptr<ListenerEntry>> m_listeners;
    EventListenerId m_nextListenerId = 1;
    bool m_disposed = false;
};

using ArmaturePtr = std::shared_ptr<Armature>;

} // namespace platform
