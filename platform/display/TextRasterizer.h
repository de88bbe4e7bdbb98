#pragma once

#include "platform/display/Font.h"
#include "platform/display/TextLayout.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

class TexturePage;

/// A hard shadow drawn behind the text.
struct TextShadow {
    bool on = false;
    std::uint32_t color = 0;
    float dx = 0;
    float dy = 0;
};

/// The drawn text: `page` (null when nothing is drawn) to be shown over `rect`, in the
/// field's box coordinates.
struct TextPixels {
    std::shared_ptr<TexturePage> page;
    Rect rect;
};

/// Draws a laid-out text at `pixelScale` pixels per unit with faces of `family` from
/// `fonts`, each run in its colour, into a fresh page (straight-alpha RGBA).
TextPixels rasterizeText(const TextLayout& layout, FontLibrary& fonts, const std::string& family,
                         bool bold, float pixelScale, const TextShadow& shadow);

} // namespace platform
