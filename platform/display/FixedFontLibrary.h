#pragma once

#include "platform/display/Font.h"

namespace platform {

/// A font library without font files: each code point is a box 0.5 x size wide, spaces
/// are blank, ascent 0.8 x size, descent 0.2 x size. Gives exact, predictable layout.
class FixedFontLibrary : public FontLibrary {
public:
    std::shared_ptr<const Font> font(const std::string& family, int pixelSize, bool bold) override;
};

} // namespace platform
