#pragma once

#include "platform/display/TexturePage.h"

#include <cstddef>

namespace content_test {

/// The picture's alpha at a point of its untrimmed frame; transparent outside its pixels.
double alphaAt(const platform::Picture& picture, int fx, int fy);

/// The highest alpha along the frame's left column and top row: a drawing that reaches them
/// is cut off there.
double edgeAlpha(const platform::Picture& picture);

/// What the picture's opaque pixels look like: how many of them are dark, and how many
/// colours they use (channels quantised to 16 levels, so anti-aliasing adds few).
struct Palette {
    double darkShare = 0;
    std::size_t colours = 0;
};

Palette paletteOf(const platform::Picture& picture);

} // namespace content_test
