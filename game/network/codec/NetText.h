#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Texts that arrive from the other end: made valid UTF-8 and bounded before anyone uses them.
class NetText {
public:
    NetText() = delete;

    /// Player ids and names are cut to this many bytes.
    static constexpr std::size_t MAX_NAME = 64;
    /// Opened lists (characters, pets, banner parts) are cut to this many bytes.
    static constexpr std::size_t MAX_LIST = 4096;

    /// `bytes` with every invalid UTF-8 sequence replaced by U+FFFD, then cut at a character
    /// boundary to at most `limit` bytes. `changed` is set when either happened.
    static std::string Clean(std::string_view bytes, std::size_t limit, bool& changed);
    /// The length of the longest prefix of valid UTF-8 `text` that is at most `limit` bytes
    /// and does not end inside a character.
    static std::size_t PrefixAtCharacter(std::string_view text, std::size_t limit);
};
