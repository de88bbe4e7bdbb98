#include "platform/display/TextRasterizer.h"

#include "platform/display/TexturePage.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// The largest side of a text picture; bigger texts are drawn at a lower resolution.
constexpr float kMaxSide = 4096;
// Pixels of room around the text for glyphs that reach past their line box.
constexpr int kPad = 2;

// Blends one coverage image in `rgb` into straight-alpha RGBA ("over").
void blendCoverage(std::vector<std::uint8_t>& rgba, int width, int height, const Coverage& c,
                   int atX, int atY, std::uint32_t rgb) {
    const float sr = static_cast<float>((rgb >> 16) & 0xFF);
    const float sg = static_cast<float>((rgb >> 8) & 0xFF);
    const float sb = static_cast<float>(rgb & 0xFF);
    for (int row = 0; row < c.height; ++row) {
        const int y = atY + row;
        // Rows and columns outside the page are skipped one by one, so an image that hangs over an
        // edge is cut instead of written past the buffer.
        if (y < 0 || y >= height) {
            continue;
        }
        for (int col = 0; col < c.width; ++col) {
            const int x = atX + col;
            const std::uint8_t cover = c.alpha[static_cast<std::size_t>(row * c.width + col)];
            // Skipping zero coverage also keeps outA above zero, which the division in mix relies
            // on.
            if (x < 0 || x >= width || cover == 0) {
                continue;
            }
            std::uint8_t* d = &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                     static_cast<std::size_t>(x)) *
                                    4];
            const float sa = cover / 255.0f;
            const float da = d[3] / 255.0f;
            // Coverage 128 gives sa of about 0.5: over an empty pixel the colour stays pure and
            // alpha becomes 128, over an opaque one the colours mix half and half and alpha stays
            // 255.
            const float outA = sa + da * (1 - sa);
            // Dividing by outA turns the weighted sum back into a straight colour, not one
            // premultiplied by alpha; adding 0.5 rounds to nearest.
            auto mix = [&](float s, std::uint8_t dst) {
                return static_cast<std::uint8_t>(
                    std::clamp((s * sa + dst * da * (1 - sa)) / outA + 0.5f, 0.0f, 255.0f));
            };
            d[0] = mix(sr, d[0]);
            d[1] = mix(sg, d[1]);
            d[2] = mix(sb, d[2]);
            d[3] = static_cast<std::uint8_t>(std::clamp(outA * 255.0f + 0.5f, 0.0f, 255.0f));
        }
    }
}

} // namespace

TextPixels rasterizeText(const TextLayout& layout, FontLibrary& fonts, const std::string& family,
                         bool bold, float pixelScale, const TextShadow& shadow) {
    TextPixels out;
    if (layout.lines.empty() || layout.textBounds.w <= 0 || !(pixelScale > 0) ||
        !std::isfinite(pixelScale)) {
        return out;
    }
    Rect area = layout.textBounds;
    if (shadow.on) {
        area = area.united({area.x + shadow.dx, area.y + shadow.dy, area.w, area.h});
    }
    float scale = std::min(pixelScale, kMaxSide / std::max(area.w, area.h));
    const int size = std::max(1, static_cast<int>(std::lround(layout.fontSize * scale)));
    const auto font = fonts.font(family, size, bold);
    if (!font) {
        return out;
    }
    // Glyphs drawn at the scaled size are not exactly the laid-out width times the scale: the
    // picture is made as wide and tall as what is drawn, so no line loses its last glyph.
    struct Drawn {
        Coverage coverage;
        float x;
        float y;
        std::uint32_t color;
    };
    std::vector<Drawn> drawn;
    float right = area.w * scale;
    float bottom = area.h * scale;
    for (const TextLine& line : layout.lines) {
        for (const TextRun& run : line.runs) {
            Coverage c = font->render(run.text);
            if (c.width <= 0 || c.alpha.empty()) {
                continue;
            }
            const float x = (line.x + run.x - area.x) * scale;
            const float y = (line.top - area.y) * scale;
            const float shadowX = shadow.on ? std::max(0.0f, shadow.dx * scale) : 0.0f;
            const float shadowY = shadow.on ? std::max(0.0f, shadow.dy * scale) : 0.0f;
            right = std::max(right, std::round(x) + static_cast<float>(c.width) + shadowX);
            bottom = std::max(bottom, std::round(y) + static_cast<float>(c.height) + shadowY);
            drawn.push_back({std::move(c), x, y, run.color});
        }
    }
    const int width = static_cast<int>(std::ceil(right)) + 2 * kPad;
    const int height = static_cast<int>(std::ceil(bottom)) + 2 * kPad;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) *
                                   static_cast<std::size_t>(height) * 4);
    auto drawAll = [&](float dx, float dy, const std::uint32_t* onlyColor) {
        for (const Drawn& glyphs : drawn) {
            blendCoverage(rgba, width, height, glyphs.coverage,
                          static_cast<int>(std::lround(glyphs.x + dx * scale)) + kPad,
                          static_cast<int>(std::lround(glyphs.y + dy * scale)) + kPad,
                          onlyColor ? *onlyColor : glyphs.color);
        }
    };
    if (shadow.on) {
        drawAll(shadow.dx, shadow.dy, &shadow.color);
    }
    drawAll(0, 0, nullptr);
    out.page = std::make_shared<TexturePage>("text", width, height, std::move(rgba));
    out.rect = {area.x - kPad / scale, area.y - kPad / scale, static_cast<float>(width) / scale,
                static_cast<float>(height) / scale};
    return out;
}

} // namespace platform
