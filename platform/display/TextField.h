#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/TextLayout.h"
#include "platform/display/TexturePage.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

/// The pixels of a text field for the renderer: `page` holds the drawn text at
/// `pixelScale` pixels per unit, to be shown over `rect` (box coordinates).
struct TextRaster {
    std::shared_ptr<TexturePage> page; // null when there is nothing to draw
    Rect rect;
    float pixelScale = 0;
};

/// Text in a fixed box. UTF-8 (Cyrillic included). Optional: multi-line text, word wrap,
/// shrinking the font until the text fits the box, and a small HTML subset (`<br>`,
/// `<font color='#RRGGBB'>`, the five basic entities). Measured sizes are those of the
/// glyphs actually drawn, not of the box.
class TextField : public DisplayObject {
public:
    TextField(float boxWidth, float boxHeight, std::string text = "",
              std::string fontName = "Arial", int fontSize = 12, std::uint32_t rgb = 0x000000,
              bool bold = false);

    const std::string& text() const { return m_text; }
    void setText(std::string text);
    const std::string& fontName() const { return m_fontName; }
    void setFontName(std::string name);
    /// Pixels (stage units); values below 1 count as 1.
    int fontSize() const { return m_fontSize; }
    void setFontSize(int size);
    std::uint32_t color() const { return m_color; }
    void setColor(std::uint32_t rgb);
    bool bold() const { return m_bold; }
    void setBold(bool bold);
    /// Sets font, size, colour and boldness at once.
    void setFormat(std::string fontName, int fontSize, std::uint32_t rgb, bool bold);

    float boxWidth() const { return m_boxWidth; }
    float boxHeight() const { return m_boxHeight; }
    void setBoxSize(float width, float height);

    HAlign hAlign() const { return m_hAlign; }
    void setHAlign(HAlign align);
    VAlign vAlign() const { return m_vAlign; }
    void setVAlign(VAlign align);

    /// When off, line breaks count as spaces and nothing wraps (on by default).
    bool multiline() const { return m_multiline; }
    void setMultiline(bool multiline);
    /// Breaks lines that are wider than the box (on by default; needs multi-line).
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool wrap);
    /// Shrinks the font a pixel at a time (not below 4) until the text fits the box.
    bool autoScale() const { return m_autoScale; }
    void setAutoScale(bool autoScale);
    /// Reads the text as the HTML subset.
    bool html() const { return m_html; }
    void setHtml(bool html);
    /// A hard shadow: the text drawn again in `rgb`, offset by (dx, dy), behind the text.
    void setShadow(bool on, std::uint32_t rgb = 0x000000, float dx = 3, float dy = 3);

    /// Width and height of the drawn text (not the box), in the field's own units.
    float textWidth();
    float textHeight();
    /// The drawn text's bounds in the field's box coordinates.
    Rect textBounds();
    /// The current layout (laid out again only after a change).
    const TextLayout& layout();
    /// The drawn text as pixels at `pixelScale` pixels per unit; re-drawn only when the text,
    /// its format or the scale change.
    const TextRaster& raster(float pixelScale);
    /// Raised at every change of text or format.
    std::uint64_t version() const { return m_version; }

    /// The box.
    Rect localBounds() const override;
    void dispose() override;
    void accept(DisplayVisitor& visitor) override;

private:
    void changed();

    std::string m_text;
    std::string m_fontName;
    int m_fontSize;
    std::uint32_t m_color;
    bool m_bold;
    float m_boxWidth;
    float m_boxHeight;
    HAlign m_hAlign = HAlign::Center;
    VAlign m_vAlign = VAlign::Center;
    bool m_multiline = true;
    bool m_wordWrap = true;
    bool m_autoScale = false;
    bool m_html = false;
    bool m_shadow = false;
    std::uint32_t m_shadowColor = 0;
    float m_shadowDx = 3;
    float m_shadowDy = 3;

    std::uint64_t m_version = 1;
    std::uint64_t m_layoutVersion = 0;
    const FontLibrary* m_layoutFonts = nullptr;
    TextLayout m_layout;
    std::uint64_t m_rasterVersion = 0;
    const FontLibrary* m_rasterFonts = nullptr;
    TextRaster m_raster;
};

using TextFieldPtr = std::shared_ptr<TextField>;

} // namespace platform
