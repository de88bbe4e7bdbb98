#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// 8-bit coverage of a drawn line of text, one byte per pixel, rows top to bottom.
struct Coverage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;
};

/// One font face at one pixel size. Measures and draws UTF-8 text.
class Font {
public:
    virtual ~Font() = default;
    /// Pixels from the top of a line to its baseline.
    virtual float ascent() const = 0;
    /// Pixels from the baseline to the bottom of a line (positive).
    virtual float descent() const = 0;
    /// Distance from one line's top to the next's.
    virtual float lineHeight() const = 0;
    /// The advance width of `utf8` in pixels.
    virtual float measure(std::string_view utf8) const = 0;
    /// Draws `utf8` with its line top at row 0 (baseline at `ascent()`); empty for no ink.
    virtual Coverage render(std::string_view utf8) const = 0;
};

/// Finds fonts by family name, pixel size and boldness. An unknown family falls back to
/// the library's default face rather than failing.
class FontLibrary {
public:
    virtual ~FontLibrary() = default;
    virtual std::shared_ptr<const Font> font(const std::string& family, int pixelSize,
                                             bool bold) = 0;
};

/// The library that text fields lay out with. Until the application sets one, a built-in
/// fixed-metric face is used (every glyph a box half as wide as the size), so layout works
/// without any font files.
std::shared_ptr<FontLibrary> fontLibrary();
void setFontLibrary(std::shared_ptr<FontLibrary> library);

} // namespace platform
