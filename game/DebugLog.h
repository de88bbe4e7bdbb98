#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

/// The diagnostic log: lines that are never shown, kept to the last `MAX_LINES`, and copied
/// to standard error when asked.
class DebugLog {
public:
    static constexpr std::size_t MAX_LINES = 1000;

    explicit DebugLog(bool toStderr = false) : m_toStderr(toStderr) {}

    /// Appends `text` and a line break (a text with line breaks adds several lines).
    void Write(std::string_view text);
    const std::deque<std::string>& Lines() const { return m_lines; }
    /// All lines, each ended by a line break.
    std::string Text() const;
    /// True when some line contains `part`.
    bool Contains(std::string_view part) const;

    /// How the log names an identifier it must not show: its first four characters and "...".
    static std::string Shortened(std::string_view id);

private:
    void Add(std::string line);

    bool m_toStderr;
    std::deque<std::string> m_lines;
};
