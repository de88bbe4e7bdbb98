#include "gui/Events/StripParts.h"

#include "AppHost.h"
#include "Scaffold_Mobile.h"
#include "gameplay/Root.h"
#include "gui/Events/BaseEvent.h"
#include "gui/ScreenParts.h"

#include "platform/display/Stage.h"

#include <memory>
#include <string>

namespace StripParts {

platform::TextFieldPtr MakeInfoText(float width, platform::HAlign align) {
    platform::TextFieldPtr text =
        ScreenParts::MakeText(width, BaseEvent::BAND_HEIGHT, 38, 0xFFFFFF, align);
    // Scaling works together with the ban on wrapping: a long translation gets smaller instead of
    // breaking into a second line.
    text->setAutoScale(true);
    text->setWordWrap(false);
    return text;
}

platform::MovieClipPtr MakeClip(std::string_view prefix) {
    platform::TextureStore* store = Root::assets();
    if (store == nullptr) {
        return nullptr;
    }
    auto frames = store->getPictures(prefix);
    if (frames.empty()) {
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
    platform::MovieClipPtr out = MakeClip(outPrefix);
    platform::MovieClipPtr over = MakeClip(overPrefix);
    if (!out || !over) {
        return nullptr;
    }
    return std::make_shared<EventButton>(std::move(out), std::move(over), SharedAnimator());
}

void ReleaseButton(const EventButtonPtr& button, platform::ListenerId listener) {
    if (button) {
        // The listener goes first, so no touch can reach the strip while the button is being taken
        // down.
        button->removeTouchListener(listener);
        button->Destroy();
    }
}

platform::ImagePtr MakeIconLeftOf(std::string_view picture, platform::TextField& text, float gap,
                                  float scale) {
    platform::ImagePtr icon = ScreenParts::MakeImage(picture, scale);
    const platform::Rect box = icon->localBounds();
    icon->setPivot(box.x + box.w, box.y + box.h / 2);
    const platform::Rect shown = text.textBounds();
    icon->setPosition(text.x() + shown.x - gap, text.y() + text.boxHeight() / 2);
    return icon;
}

} // namespace StripParts
