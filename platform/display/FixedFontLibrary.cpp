/*
 * Provides a synthetic font whose metrics are all fixed fractions of the pixel size. Measuring
 * counts code points, and rendering paints one box for each, so text width doesn't depend on which
 * letters are used. Font objects hold nothing but their size.
 */
#include "platform/display/FixedFontLibrary.h"

#include "platform/display/Utf8.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

class FixedFont : public Font {
public:
    // A size of at least 1 keeps the advance and line height positive.
    explicit FixedFont(int size) : m_size(static_cast<float>(std::max(1, size))) {}

    float ascent() const override { return m_size * 0.8f; }
    float descent() const override { return m_size * 0.2f; }
    float lineHeight() const override { return m_size; }
    float measure(std::string_view text) const override {
        return static_cast<float>(utf8::length(text)) * advance();
    }
    Coverage render(std::string_view text) const override {
        Coverage c;
        c.width = static_cast<int>(std::ceil(measure(text)));
        c.height = static_cast<int>(std::ceil(m_size));
        // Empty text measures 0 wide and returns here; a string of spaces goes on and yields a
        // buffer of zeros.
        if (c.width <= 0 || c.height <= 0) {
            return {};
        }
        c.alpha.assign(static_cast<std::size_t>(c.width) * static_cast<std::size_t>(c.height), 0);
        // A box per visible code point, inset by a tenth of the size, between the cap
        // line and the baseline.
        const int top = static_cast<int>(m_size * 0.1f);
        // At size 20 the advance is 10 and the ascent 16, so the first box fills rows 2 to 15 and
        // columns 1 to 8.
        const int bottom = static_cast<int>(ascent());
        float x = 0;
        for (std::size_t pos = 0; pos < text.size();) {
            const std::size_t len = utf8::codePointLength(text, pos);
            const bool blank = len == 1 && (text[pos] == ' ' || text[pos] == '\t');
            if (!blank) {
                const int left = static_cast<int>(x + m_size * 0.05f);
                const int right =
                    std::min(c.width, static_cast<int>(x + advance() - m_size * 0.05f));
                for (int row = top; row < bottom; ++row) {
                    for (int col = left; col < right; ++col) {
                        c.alpha[static_cast<std::size_t>(row * c.width + col)] = 255;
                    }
                }
            }
            // The pen moves once per code point, blanks included, while `pos` moves by bytes; a
            // two-byte letter therefore takes one box, matching measure().
            x += advance();
            pos += len;
        }
        return c;
    }

private:
    float advance() const { return m_size * 0.5f; }
    float m_size;
};

} // namespace

// Ignores family and boldness, and creates a new font object on every call.
std::shared_ptr<const Font> FixedFontLibrary::font(const std::string&, int pixelSize, bool) {
    return std::make_shared<FixedFont>(pixelSize);
}

} // namespace platform
