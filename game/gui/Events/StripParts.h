#pragma once

#include "gui/Events/EventButton.h"

#include "platform/display/Animator.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"

#include <string_view>

/// The pieces the offer strips are made of: their text, their animated buttons made from
/// frame clips of the texture store and played by the stage's animator, and a currency icon
/// beside a text.
namespace StripParts {

/// The text's box at the strip's left, which ends just left of the button.
constexpr float TEXT_WIDTH = 550;
/// Where a strip's button stands on the band.
constexpr float BUTTON_X = 570;
constexpr float BUTTON_Y = 7;

/// A strip's text: a box `width` wide and as high as the band, the game's font at 38, white,
/// bold, one line, shrunk to fit.
platform::TextFieldPtr MakeInfoText(float width, platform::HAlign align);
/// A looping clip of every picture whose name begins with `prefix`, at `EventButton::FPS`;
/// none when the store holds no such picture.
platform::MovieClipPtr MakeClip(std::string_view prefix);
/// The animator the stage advances every frame; none without an application (the clips then
/// stand on their first frame).
platform::Animator* SharedAnimator();
/// An `EventButton` of the two clips on the shared animator; none when a clip is missing.
EventButtonPtr MakeButton(std::string_view outPrefix, std::string_view overPrefix);
/// Takes the strip's listener off the button and its clips off the animator; none: nothing.
void ReleaseButton(const EventButtonPtr& button, platform::ListenerId listener);
/// A picture at `scale`, pivoted on its right edge's middle and placed `gap` left of the
/// visible text of `text`, on the text box's middle line (both in the same container).
platform::ImagePtr MakeIconLeftOf(std::string_view picture, platform::TextField& text, float gap,
                                  float scale = 0.5f);

} // namespace StripParts
