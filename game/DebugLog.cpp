/*
 * Splits written text into lines and keeps them in a bounded queue, which can be joined again or
 * searched.
 */
#include "DebugLog.h"

#include <iostream>

void DebugLog::Write(std::string_view text) {
    std::size_t start = 0;
    while (true) {
        // The part after the last break is added even when empty, so "a\n" adds "a" and then an
        // empty line.
        const std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            Add(std::string(text.substr(start)));
            return;
        }
        Add(std::string(text.substr(start, end - start)));
        start = end + 1;
    }
}

void DebugLog::Add(std::string line) {
    if (m_toStderr) {
        std::cerr << line << '\n';
    }
    m_lines.push_back(std::move(line));
    while (m_lines.size() > MAX_LINES) {
        m_lines.pop_front();
    }
}

std::string DebugLog::Text() const {
    std::string text;
    for (const std::string& line : m_lines) {
        text += line;
        text += '\n';
    }
    return text;
}

bool DebugLog::Contains(std::string_view part) const {
    for (const std::string& line : m_lines) {
        // Stored lines hold no line break, so a `part` that contains one is not found.
        if (line.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::string DebugLog::Shortened(std::string_view id) {
    return std::string(id.substr(0, 4)) + "...";
}
