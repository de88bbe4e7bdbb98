/*
 * Looks up still pictures by name prefix in the display root's store and wraps them in a clip,
 * giving null when there is nothing to show.
 */
#include "gameplay/StaticClip.h"

#include "gameplay/Root.h"

#include "platform/assets/TextureStore.h"

platform::MovieClipPtr MakeStaticClip(const std::string& prefix, const std::string& fallback,
                                      double pivotX, double pivotY) {
    platform::TextureStore* store = Root::assets();
    if (store == nullptr) {
        return nullptr;
    }
    auto frames = store->getPictures(prefix);
    if (frames.empty()) {
        frames = store->getPictures(fallback);
    }
    if (frames.empty()) {
        return nullptr;
    }
    // The frames are moved into the clip, so `frames` must not be read after this.
    auto clip = std::make_shared<platform::MovieClip>(std::move(frames), 1.0f);
    clip->setPivot(static_cast<float>(pivotX), static_cast<float>(pivotY));
    return clip;
}
