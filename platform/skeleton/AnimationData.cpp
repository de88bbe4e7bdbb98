/*
 * Finds the state of a bone or slot at a given time by binary search, which needs the keys in
 * ascending time; bones blend between two keys, slots hold the last one reached.
 */
#include "platform/skeleton/AnimationData.h"

#include <algorithm>

namespace platform {

BonePose AnimationData::boneOffsetAt(std::size_t bone, double t) const {
    if (bone >= boneKeys.size() || boneKeys[bone].empty()) {
        return {};
    }
    const auto& keys = boneKeys[bone];
    // The first key after t; the one before it is in force.
    auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                 [](double time, const BoneKey& key) { return time < key.t; });
    if (next == keys.begin()) {
        return keys.front().offset;
    }
    if (next == keys.end()) {
        return keys.back().offset;
    }
    const BoneKey& from = *(next - 1);
    const double span = next->t - from.t;
    // With keys at 1 and 3, t = 1.5 gives p = 0.25, which the earlier key's tween then reshapes.
    const double p = span > 0 ? (t - from.t) / span : 1;
    return BonePose::lerp(from.offset, next->offset, tweenProgress(from.tween, p));
}

const SlotKey* AnimationData::slotKeyAt(std::size_t slot, double t) const {
    if (slot >= slotKeys.size() || slotKeys[slot].empty()) {
        return nullptr;
    }
    const auto& keys = slotKeys[slot];
    auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                 [](double time, const SlotKey& key) { return time < key.t; });
    // A key applies from its exact time on, and the first one also applies before its time. The
    // pointer is valid only while slotKeys is unchanged.
    return next == keys.begin() ? &keys.front() : &*(next - 1);
}

} // namespace platform
