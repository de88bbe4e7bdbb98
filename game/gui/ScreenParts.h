#pragma once

#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"

#include <cstdint>
#include <functional>
#include <string>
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

/// Where the sign-in and sign-out pills ("b_login0000", "b_logout0000") leave room for their
/// word, right of their icon, in the pictures' pixels.
inline constexpr platform::Rect SIGN_IN_WORD_BOX{84, 12, 180, 62};
inline constexpr int SIGN_IN_WORD_SIZE = 30;
/// The pills' word shadow: their green's dark shade.
inline constexpr std::uint32_t SIGN_IN_WORD_SHADOW = 0x1F5E2D;

/// Writes `text` on the button's picture, inside `box` (in the picture's pixels, where the
/// picture leaves room for it): the game's font at `size` with a hard shadow in `shadow`,
/// white, bold, centred, wrapped onto more lines where words allow and shrunk until it fits,
/// so every language's text stays inside. The word is part of the button: it follows its press.
void SetButtonWord(platform::Button& button, const std::string& text, const platform::Rect& box,
                   int size, std::uint32_t shadow);

} // namespace ScreenParts
