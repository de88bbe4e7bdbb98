/*
 * Turns picture name prefixes into looping clips and pairs two of them into a button played by the
 * stage's animator. A missing store or picture comes back as a null pointer, which callers must
 * test before use.
 */
#include "gui/Events/StripClips.h"

#include "AppHost.h"
#include "Scaffold_Mobile.h"
#include "gameplay/Root.h"

#include "platform/display/Stage.h"

#include <memory>

namespace StripClips {

platform::MovieClipPtr Make(std::string_view prefix) {
    platform::TextureStore* store = Root::assets();
    if (store == nullptr) {
        return nullptr;
    }
    auto frames = store->getPictures(prefix);
    if (frames.empty()) {
        // The prefix is logged because the caller only sees a null clip.
        Scaffold_Mobile::LogS("strip: no pictures " + std::string(prefix));
        return nullptr;
    }
    return std::make_shared<platform::MovieClip>(std::move(frames), EventButton::FPS, true);
}

platform::Animator* SharedAnimator() {
    const AppEnvironment* env = Scaffold_Mobile::Environment();
    return env != nullptr ? &env->host.stage().animator() : nullptr;
}

EventButtonPtr MakeButton(std::string_view outPrefix, std::string_view overPrefix) {
    platform::MovieClipPtr out = Make(outPrefix);
    platform::MovieClipPtr over = Make(overPrefix);
    // Both clips are made before this test, so two missing prefixes are both logged in one call.
    if (!out || !over) {
        return nullptr;
    }
    return std::make_shared<EventButton>(std::move(out), std::move(over), SharedAnimator());
}

} // namespace StripClips
