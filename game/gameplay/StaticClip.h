#pragma once

#include "platform/display/MovieClip.h"

#include <string>

/// The still menu picture of a character or pet: every picture of the display root's store
/// whose name begins with `prefix` (those of `fallback` when there are none), as a clip of one
/// frame per second with its pivot at (`pivotX`, `pivotY`). None without either.
platform::MovieClipPtr MakeStaticClip(const std::string& prefix, const std::string& fallback,
                                      double pivotX, double pivotY);
