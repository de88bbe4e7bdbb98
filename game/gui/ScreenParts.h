#pragma once

#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"

#include <cstdint>
#include <functional>
#include <string_view>

/// The pieces menu screens are made of: pictures from the texture store, buttons that sound
/// like every menu button, and the game's texts.
namespace ScreenParts {

/// The texture store's picture of exactly that name, or none.
platform::PicturePtr Picture(std::string_view name);
/// An untouchable picture at `scale`.
platform::ImagePtr MakeImage(std::string_view name, float scale = 1);
/// A picture button at `scale`; `downScale` is its size while pressed.
platform::ButtonPtr MakeButton(std::string_view up, std::string_view down, float scale,
                               float downScale = 1);
/// A touch beginning on the button plays the press sound; when it ends (wherever) `action`
/// runs. The action plays its own release sound.
void Wire(const platform::ButtonPtr& button, std::function<void()> action);
/// A bold single-line text in the game's font, untouchable.
platform::TextFieldPtr MakeText(float width, float height, int size, std::uint32_t color,
                                platform::HAlign align);

} // namespace ScreenParts
