#include "platform/display/TextField.h"

#include "platform/display/DisplayVisitor.h"
#include "platform/display/TextRasterizer.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// The smallest size auto-scale shrinks to.
constexpr int kMinAutoScaleSize = 4;
// Layout arithmetic in floats: a text exactly as wide as its box still fits.
constexpr float kFitSlack = 0.01f;

float validBox(float v) {
    return std::isfinite(v) ? std::max(0.0f, v) : 0.0f;
}

bool fits(const TextLayout& layout, float boxWidth, float boxHeight) {
    float widest = 0;
    for (const TextLine& line : layout.lines) {
        widest = std::max(widest, line.width);
    }
    const float tall = static_cast<float>(layout.lines.size()) * layout.lineHeight;
    return widest <= boxWidth + kFitSlack && tall <= boxHeight + kFitSlack;
}

} // namespace

TextField::TextField(float boxWidth, float boxHeight, std::string text, std::string fontName,
                     int fontSize, std::uint32_t rgb, bool bold)
    : m_text(std::move(text)), m_fontName(std::move(fontName)), m_fontSize(std::max(1, fontSize)),
      m_color(rgb & 0xFFFFFFu), m_bold(bold), m_boxWidth(validBox(boxWidth)),
      m_boxHeight(validBox(boxHeight)) {}

void TextField::changed() {
    ++m_version;
    DisplayChanges::mark();
}

void TextField::setText(std::string text) {
    if (text != m_text) {
        m_text = std::move(text);
        changed();
    }
}

void TextField::setFontName(std::string name) {
    m_fontName = std::move(name);
    changed();
}

void TextField::setFontSize(int size) {
    m_fontSize = std::max(1, size);
    changed();
}

void TextField::setColor(std::uint32_t rgb) {
    m_color = rgb & 0xFFFFFFu;
    changed();
}

void TextField::setBold(bool bold) {
    m_bold = bold;
    changed();
}

void TextField::setFormat(std::string fontName, int fontSize, std::uint32_t rgb, bool bold) {
    m_fontName = std::move(fontName);
    m_fontSize = std::max(1, fontSize);
    m_color = rgb & 0xFFFFFFu;
    m_bold = bold;
    changed();
}

void TextField::setBoxSize(float width, float height) {
    m_boxWidth = validBox(width);
    m_boxHeight = validBox(height);
    changed();
}

void TextField::setHAlign(HAlign align) {
    m_hAlign = align;
    changed();
}

void TextField::setVAlign(VAlign align) {
    m_vAlign = align;
    changed();
}

void TextField::setMultiline(bool multiline) {
    m_multiline = multiline;
    changed();
}

void TextField::setWordWrap(bool wrap) {
    m_wordWrap = wrap;
    changed();
}

void TextField::setAutoScale(bool autoScale) {
    m_autoScale = autoScale;
    changed();
}

void TextField::setHtml(bool html) {
    m_html = html;
    changed();
}

void TextField::setShadow(bool on, std::uint32_t rgb, float dx, float dy) {
    m_shadow = on;
    m_shadowColor = rgb & 0xFFFFFFu;
    m_shadowDx = std::isfinite(dx) ? dx : 0;
    m_shadowDy = std::isfinite(dy) ? dy : 0;
    changed();
}

const TextLayout& TextField::layout() {
    const auto fonts = fontLibrary();
    if (m_layoutVersion == m_version && m_layoutFonts == fonts.get()) {
        return m_layout;
    }
    const Paragraphs paragraphs = parseText(m_text, m_html, m_multiline, m_color);
    const LayoutOptions options{m_boxWidth, m_boxHeight, m_hAlign, m_vAlign,
                                m_wordWrap && m_multiline};
    auto layoutAt = [&](int size) {
        const auto font = fonts->font(m_fontName, size, m_bold);
        return font ? layoutText(paragraphs, *font, size, options) : TextLayout{};
    };
    m_layout = layoutAt(m_fontSize);
    if (m_autoScale && m_fontSize > kMinAutoScaleSize && !fits(m_layout, m_boxWidth, m_boxHeight)) {
        // The largest size that fits (a smaller font never needs more room).
        int low = kMinAutoScaleSize;
        int high = m_fontSize - 1;
        TextLayout best = layoutAt(low);
        while (low < high) {
            const int mid = (low + high + 1) / 2;
            TextLayout candidate = layoutAt(mid);
            if (fits(candidate, m_boxWidth, m_boxHeight)) {
                low = mid;
                best = std::move(candidate);
            } else {
                high = mid - 1;
            }
        }
        m_layout = low == best.fontSize ? std::move(best) : layoutAt(low);
    }
    m_layoutVersion = m_version;
    m_layoutFonts = fonts.get();
    return m_layout;
}

float TextField::textWidth() {
    float widest = 0;
    for (const TextLine& line : layout().lines) {
        widest = std::max(widest, line.width);
    }
    return widest;
}

float TextField::textHeight() {
    const TextLayout& l = layout();
    return static_cast<float>(l.lines.size()) * l.lineHeight;
}

Rect TextField::textBounds() {
    return layout().textBounds;
}

const TextRaster& TextField::raster(float pixelScale) {
    const auto fonts = fontLibrary();
    if (m_rasterVersion == m_version && m_rasterFonts == fonts.get() &&
        m_raster.pixelScale == pixelScale) {
        return m_raster;
    }
    const TextLayout& l = layout();
    const TextPixels pixels = rasterizeText(l, *fonts, m_fontName, m_bold, pixelScale,
                                            {m_shadow, m_shadowColor, m_shadowDx, m_shadowDy});
    m_raster = {pixels.page, pixels.rect, pixelScale};
    m_rasterVersion = m_version;
    m_rasterFonts = fonts.get();
    return m_raster;
}

Rect TextField::localBounds() const {
    return {0, 0, m_boxWidth, m_boxHeight};
}

void TextField::dispose() {
    m_raster = {};
    DisplayObject::dispose();
}

void TextField::accept(DisplayVisitor& visitor) {
    visitor.visit(*this);
}

} // namespace platform
