/*
 * Takes over SDL's process-wide log output for as long as an object lives and keeps each line for
 * tests to search. Nested captures must end in reverse order of creation, since each puts back the
 * output it found when it began.
 */
#pragma once

#include <SDL_log.h>

#include <string>
#include <vector>

/// Collects SDL's log lines while it lives and restores the previous output afterwards.
class SdlLogCapture {
public:
    struct Line {
        SDL_LogPriority priority;
        std::string message;
    };

    SdlLogCapture() {
        SDL_LogGetOutputFunction(&m_previous, &m_previousData);
        SDL_LogSetOutputFunction(&SdlLogCapture::collect, this);
    }
    ~SdlLogCapture() { SDL_LogSetOutputFunction(m_previous, m_previousData); }
    SdlLogCapture(const SdlLogCapture&) = delete;
    SdlLogCapture& operator=(const SdlLogCapture&) = delete;

    const std::vector<Line>& lines() const { return m_lines; }
    /// The lines of at least that priority that mention `text`.
    std::vector<std::string> mentioning(const std::string& text,
                                        SDL_LogPriority atLeast = SDL_LOG_PRIORITY_VERBOSE) const {
        // The match is case-sensitive, and an empty `text` matches every line of sufficient
        // priority.
        std::vector<std::string> out;
        for (const Line& line : m_lines) {
            if (line.priority >= atLeast && line.message.find(text) != std::string::npos) {
                out.push_back(line.message);
            }
        }
        return out;
    }

private:
    static void collect(void* self, int, SDL_LogPriority priority, const char* message) {
        // SDL passes back the pointer given at registration. The text is copied because SDL's
        // buffer need not outlast the callback.
        static_cast<SdlLogCapture*>(self)->m_lines.push_back({priority, message});
    }

    SDL_LogOutputFunction m_previous = nullptr;
    void* m_previousData = nullptr;
    std::vector<Line> m_lines;
};
