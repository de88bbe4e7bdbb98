#include "platform/display/TextMarkup.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace platform {

namespace {

class ParagraphBuilder {
public:
    ParagraphBuilder(bool multiline) : m_multiline(multiline) { m_paragraphs.emplace_back(); }

    void append(std::string_view text, std::uint32_t color) {
        if (text.empty()) {
            return;
        }
        auto& spans = m_paragraphs.back();
        if (spans.empty() || spans.back().color != color) {
            spans.push_back({std::string(text), color});
        } else {
            spans.back().text.append(text);
        }
    }
    void lineBreak(std::uint32_t color) {
        if (m_multiline) {
            m_paragraphs.emplace_back();
        } else {
            append(" ", color);
        }
    }
    Paragraphs take() { return std::move(m_paragraphs); }

private:
    bool m_multiline;
    Paragraphs m_paragraphs;
};

// Appends plain text, turning "\n", "\r\n" and "\r" into breaks.
void appendPlain(ParagraphBuilder& out, std::string_view text, std::uint32_t color) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || text[i] == '\r') {
            out.append(text.substr(start, i - start), color);
            out.lineBreak(color);
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            start = i + 1;
        }
    }
    out.append(text.substr(start), color);
}

std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

void appendCodePoint(std::string& out, std::uint32_t cp) {
    if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return;
    }
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes the entities of a stretch of text between tags.
std::string decodeEntities(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            out += text[i];
            continue;
        }
        const std::size_t end = text.find(';', i);
        if (end == std::string_view::npos || end - i > 10) {
            out += '&';
            continue;
        }
        const std::string name = lower(text.substr(i + 1, end - i - 1));
        std::uint32_t cp = 0;
        if (name == "amp") {
            cp = '&';
        } else if (name == "lt") {
            cp = '<';
        } else if (name == "gt") {
            cp = '>';
        } else if (name == "quot") {
            cp = '"';
        } else if (name == "apos") {
            cp = '\'';
        } else if (name.size() > 1 && name[0] == '#') {
            const bool hex = name[1] == 'x';
            const char* first = name.data() + (hex ? 2 : 1);
            const char* last = name.data() + name.size();
            const auto result = std::from_chars(first, last, cp, hex ? 16 : 10);
            if (result.ec != std::errc() || result.ptr != last) {
                cp = 0;
            }
        }
        if (cp == 0) {
            out += '&';
            continue;
        }
        appendCodePoint(out, cp);
        i = end;
    }
    return out;
}

// The colour of a `font` tag's attributes, or false when it names none.
bool fontColor(std::string_view attributes, std::uint32_t& color) {
    const std::string attrs = lower(attributes);
    const std::size_t at = attrs.find("color");
    if (at == std::string::npos) {
        return false;
    }
    std::size_t hash = attrs.find('#', at);
    if (hash == std::string::npos || hash + 7 > attrs.size()) {
        return false;
    }
    std::uint32_t value = 0;
    const char* first = attrs.data() + hash + 1;
    const auto result = std::from_chars(first, first + 6, value, 16);
    if (result.ec != std::errc() || result.ptr != first + 6) {
        return false;
    }
    color = value;
    return true;
}

} // namespace

Paragraphs parseText(std::string_view text, bool html, bool multiline, std::uint32_t baseColor) {
    ParagraphBuilder out(multiline);
    if (!html) {
        appendPlain(out, text, baseColor);
        return out.take();
    }
    std::vector<std::uint32_t> colors{baseColor};
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t open = text.find('<', pos);
        const std::size_t close = open == std::string_view::npos ? open : text.find('>', open + 1);
        const std::size_t textEnd = close == std::string_view::npos ? text.size() : open;
        appendPlain(out, decodeEntities(text.substr(pos, textEnd - pos)), colors.back());
        if (close == std::string_view::npos) {
            break; // an unclosed '<' is read as text above
        }
        std::string_view tag = text.substr(open + 1, close - open - 1);
        const bool closing = !tag.empty() && tag.front() == '/';
        if (closing) {
            tag.remove_prefix(1);
        }
        const std::size_t nameEnd = std::min(tag.find_first_of(" \t\r\n/"), tag.size());
        const std::string name = lower(tag.substr(0, nameEnd));
        if (name == "br") {
            out.lineBreak(colors.back());
        } else if (name == "font") {
            std::uint32_t color = colors.back();
            if (closing) {
                if (colors.size() > 1) {
                    colors.pop_back();
                }
            } else {
                fontColor(tag.substr(nameEnd), color);
                colors.push_back(color);
            }
        }
        pos = close + 1;
    }
    return out.take();
}

} // namespace platform
