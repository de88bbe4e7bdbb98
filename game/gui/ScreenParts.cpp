#include "gui/ScreenParts.h"

#include "gameplay/Consts.h"
#include "gameplay/Root.h"
#include "sounds/SoundManager.h"

#include <memory>
#include <utility>

namespace ScreenParts {

platform::PicturePtr Picture(std::string_view name) {
    platform::TextureStore* store = Root::assets();
    // Without a store the result is null, and MakeImage and MakeButton pass that null on as the
    // picture.
    return store != nullptr ? store->getPicture(name) : nullptr;
}

platform::ImagePtr MakeImage(std::string_view name, float scale) {
    auto image = std::make_shared<platform::Image>(Picture(name));
    image->setScale(scale);
    image->setTouchable(false);
    return image;
}

platform::ButtonPtr MakeButton(std::string_view up, std::string_view down, float scale,
                               float downScale) {
    // An empty down name means no pressed picture, so the store is not asked for an empty name.
    auto button =
        std::make_shared<platform::Button>(Picture(up), down.empty() ? nullptr : Picture(down));
    button->setScale(scale);
    button->setScaleWhenDown(downScale);
    return button;
}

void Wire(const platform::ButtonPtr& button, std::function<void()> action) {
    button->setOnBegan([](platform::TouchEvent&) { SoundManager::PlayButtonDown(); });
    // The action may close the screen holding the button: it runs last, from a copy.
    button->setOnEnded([action = std::move(action)](platform::TouchEvent&) {
        const std::function<void()> run = action;
        run();
    });
}

platform::TextFieldPtr MakeText(float width, float height, int size, std::uint32_t color,
                                platform::HAlign align) {
    auto text = std::make_shared<platform::TextField>(width, height, "", Consts::FONT_NAME, size,
                                                      color, true);
    text->setHAlign(align);
    text->setVAlign(platform::VAlign::Center);
    text->setMultiline(false);
    text->setTouchable(false);
    return text;
}

void SetButtonWord(platform::Button& button, const std::string& text, const platform::Rect& box,
                   int size, std::uint32_t shadow) {
    platform::TextField& word = button.label();
    word.setFormat(Consts::FONT_NAME, size, 0xFFFFFF, true);
    word.setShadow(true, shadow, 2, 2);
    word.setHAlign(platform::HAlign::Center);
    word.setVAlign(platform::VAlign::Center);
    word.setMultiline(true);
    word.setWordWrap(true);
    word.setAutoScale(true);
    word.setBoxSize(box.w, box.h);
    word.setPosition(box.x, box.y);
    word.setText(text);
}

} // namespace ScreenParts
