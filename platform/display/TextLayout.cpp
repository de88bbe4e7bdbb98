#include "platform/display/TextLayout.h"

#include "platform/display/Utf8.h"

#include <algorithm>
#include <limits>

namespace platform {

namespace {

struct CodePoint {
    std::size_t start;
    std::size_t length;
    std::size_t span;
    bool space;
};

// One paragraph flattened into code points that remember their span (for the colour).
class FlatParagraph {
public:
    FlatParagraph(const std::vector<TextSpan>& spans, const Font& font)
        : m_spans(spans), m_font(font) {
        for (std::size_t s = 0; s < spans.size(); ++s) {
            const std::string& text = spans[s].text;
            for (std::size_t pos = 0; pos < text.size();) {
                const std::size_t len = utf8::codePointLength(text, pos);
                const bool space = len == 1 && (text[pos] == ' ' || text[pos] == '\t');
                m_points.push_back({pos, len, s, space});
                pos += len;
            }
        }
    }

    std::size_t size() const { return m_points.size(); }
    bool space(std::size_t i) const { return m_points[i].space; }

    /// The same-colour runs of [from, to), each measured whole so kerning inside a run counts.
    std::vector<TextRun> runs(std::size_t from, std::size_t to) const {
        std::vector<TextRun> out;
        float x = 0;
        std::size_t i = from;
        while (i < to) {
            const std::size_t span = m_points[i].span;
            std::size_t j = i;
            while (j < to && m_points[j].span == span) {
                ++j;
            }
            const std::size_t begin = m_points[i].start;
            const std::size_t end = m_points[j - 1].start + m_points[j - 1].length;
            TextRun run;
            run.text = m_spans[span].text.substr(begin, end - begin);
            run.color = m_spans[span].color;
            run.x = x;
            run.width = m_font.measure(run.text);
            x += run.width;
            out.push_back(std::move(run));
            i = j;
        }
        return out;
    }

    float width(std::size_t from, std::size_t to) const {
        float w = 0;
        for (const TextRun& run : runs(from, to)) {
            w += run.width;
        }
        return w;
    }

private:
    const std::vector<TextSpan>& m_spans;
    const Font& m_font;
    std::vector<CodePoint> m_points;
};

// Cuts one paragraph into lines of at most `maxWidth`; returns [from, to) code point ranges
// with trailing spaces left out.
std::vector<std::pair<std::size_t, std::size_t>> breakLines(const FlatParagraph& p,
                                                            float maxWidth) {
    std::vector<std::pair<std::size_t, std::size_t>> lines;
    const std::size_t n = p.size();
    std::size_t start = 0;
    do {
        std::size_t end = start;
        for (std::size_t j = start; j < n;) {
            std::size_t k = j;
            while (k < n && p.space(k)) {
                ++k;
            }
            while (k < n && !p.space(k)) {
                ++k;
            }
            if (p.width(start, k) > maxWidth) {
                break;
            }
            end = k;
            j = k;
        }
        if (end == start && start < n) {
            // The first word alone is too wide: break inside it, at least one code point.
            end = start + 1;
            while (end < n && !p.space(end) && p.width(start, end + 1) <= maxWidth) {
                ++end;
            }
        }
        std::size_t trimmed = end;
        while (trimmed > start && p.space(trimmed - 1)) {
            --trimmed;
        }
        lines.emplace_back(start, trimmed);
        start = end;
        while (start < n && p.space(start)) {
            ++start;
        }
    } while (start < n);
    return lines;
}

} // namespace

TextLayout layoutText(const Paragraphs& paragraphs, const Font& font, int fontSize,
                      const LayoutOptions& options) {
    TextLayout layout;
    layout.fontSize = fontSize;
    layout.lineHeight = font.lineHeight();
    layout.ascent = font.ascent();

    bool anyText = false;
    for (const auto& spans : paragraphs) {
        for (const TextSpan& span : spans) {
            anyText = anyText || !span.text.empty();
        }
    }
    if (!anyText) {
        return layout;
    }

    const float maxWidth = options.wordWrap ? options.boxWidth : std::numeric_limits<float>::max();
    for (const auto& spans : paragraphs) {
        const FlatParagraph flat(spans, font);
        for (const auto& [from, to] : breakLines(flat, maxWidth)) {
            TextLine line;
            line.runs = flat.runs(from, to);
            for (const TextRun& run : line.runs) {
                line.width += run.width;
            }
            layout.lines.push_back(std::move(line));
        }
    }

    const float blockHeight = static_cast<float>(layout.lines.size()) * layout.lineHeight;
    float top = 0;
    if (options.vAlign == VAlign::Center) {
        top = (options.boxHeight - blockHeight) / 2;
    } else if (options.vAlign == VAlign::Bottom) {
        top = options.boxHeight - blockHeight;
    }
    // Bounds: across the inked lines, down all lines (empty lines still take their height).
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        TextLine& line = layout.lines[i];
        line.top = top + static_cast<float>(i) * layout.lineHeight;
        if (options.hAlign == HAlign::Center) {
            line.x = (options.boxWidth - line.width) / 2;
        } else if (options.hAlign == HAlign::Right) {
            line.x = options.boxWidth - line.width;
        }
        if (line.width > 0) {
            left = std::min(left, line.x);
            right = std::max(right, line.x + line.width);
        }
    }
    if (left > right) {
        left = right = 0;
    }
    layout.textBounds = {left, top, right - left, blockHeight};
    return layout;
}

} // namespace platform
