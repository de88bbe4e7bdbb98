#pragma once

#include "platform/display/Font.h"
#include "platform/display/Geometry.h"
#include "platform/display/TextMarkup.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// A run of text in one colour on one line, at `x` from the line's left end.
struct TextRun {
    std::string text;
    std::uint32_t color = 0xFFFFFF;
    float x = 0;
    float width = 0;
};

/// One laid-out line; `x` and `top` are in the field's box coordinates.
struct TextLine {
    std::vector<TextRun> runs;
    float x = 0;
    float top = 0;
    float width = 0;
};

/// The result of laying a text field out: lines, the font size used (after auto-scale) and
/// the bounds of the drawn text in the field's box coordinates.
struct TextLayout {
    std::vector<TextLine> lines;
    int fontSize = 0;
    float lineHeight = 0;
    float ascent = 0;
    Rect textBounds;
};

/// How to lay paragraphs out in a box.
struct LayoutOptions {
    float boxWidth = 0;
    float boxHeight = 0;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Center;
    /// Break lines wider than the box at spaces (inside a word when it alone is too wide).
    bool wordWrap = true;
};

/// Lays paragraphs out with `font` (whose pixel size is `fontSize`).
TextLayout layoutText(const Paragraphs& paragraphs, const Font& font, int fontSize,
                      const LayoutOptions& options);

} // namespace platform
