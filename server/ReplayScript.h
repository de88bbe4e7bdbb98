#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// A scripted answer to every connection, for the client's tests: blocks that each start
/// with `on KIND` (a packet kind by name or number) and run when the client's next packet of
/// that kind arrives, in file order; lines before the first `on` run at once. A block holds
/// lines of hex bytes to write, `sleep MS` and `close`. `#` starts a comment.
struct ReplayScript {
    struct Step {
        enum class Kind { Write, Sleep, Close };
        Kind kind = Kind::Write;
        std::vector<std::uint8_t> bytes;
        int ms = 0;
    };
    struct Block {
        /// None for the lines before the first `on`.
        std::optional<std::int16_t> trigger;
        std::vector<Step> steps;
    };

    std::vector<Block> blocks;

    /// Parses the script's text; false with `error` naming the line for a bad one.
    static bool Parse(const std::string& text, ReplayScript& script, std::string& error);
};
