#pragma once

#include "gui/Events/EventButton.h"

#include "platform/display/Animator.h"
#include "platform/display/MovieClip.h"

#include <string_view>

/// The animated buttons of the offer strips, made from frame clips of the texture store and
/// played by the stage's animator.
namespace StripClips {

/// A looping clip of every picture whose name begins with `prefix`, at `EventButton::FPS`;
/// none when the store holds no such picture.
platform::MovieClipPtr Make(std::string_view prefix);
/// The animator the stage advances every frame; none without an application (the clips then
/// stand on their first frame).
platform::Animator* SharedAnimator();
/// An `EventButton` of the two clips on the shared animator; none when a clip is missing.
EventButtonPtr MakeButton(std::string_view outPrefix, std::string_view overPrefix);

} // namespace StripClips
