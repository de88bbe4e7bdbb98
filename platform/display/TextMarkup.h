#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Text of one colour.
struct TextSpan {
    std::string text;
    std::uint32_t color = 0;
};

/// A text cut into paragraphs (at hard line breaks) of coloured spans.
using Paragraphs = std::vector<std::vector<TextSpan>>;

/// Reads a text field's text. Plain text breaks at "\n", "\r\n" and "\r". With `html`, also at
/// `<br>`, `<font color='#RRGGBB'>` (nestable, either quote) colours its contents, the entities
/// &amp; &lt; &gt; &quot; &apos; and &#N; are decoded, and any other tag is dropped. Without
/// `multiline` every break becomes a space and there is one paragraph.
Paragraphs parseText(std::string_view text, bool html, bool multiline, std::uint32_t baseColor);

} // namespace platform
