#pragma once

#include <cstddef>
#include <cstdint>

/// How many of one connection's bad-packet lines reach the log: the first few, then one
/// line a minute saying how many more were left out, so a flood of bad packets cannot fill
/// the log or hold the loop.
class BadPacketLog {
public:
    static constexpr std::size_t LOGGED_LINES = 8;
    static constexpr std::int64_t SUMMARY_MS = 60'000;

    /// True when the line of a bad packet at `now` is to be written.
    bool Admit(std::int64_t now);
    /// How many lines were left out since the last summary, when a summary is due at `now`
    /// (or, with `final`, whenever some were); 0 otherwise.
    std::size_t TakeSuppressed(std::int64_t now, bool final);

private:
    std::size_t m_logged = 0;
    std::size_t m_suppressed = 0;
    std::int64_t m_since = 0;
};
