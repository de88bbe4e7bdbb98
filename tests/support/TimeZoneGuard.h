#pragma once

// Lets a test run in a time zone of its own and puts the process's back afterwards.

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

class TimeZoneGuard {
public:
    /// Keeps the present `TZ`; with `tz`, sets that zone at once.
    explicit TimeZoneGuard(const char* tz = nullptr) {
        if (const char* saved = std::getenv("TZ")) {
            m_saved = saved;
        }
        if (tz != nullptr) {
            Set(tz);
        }
    }
    ~TimeZoneGuard() {
        if (m_saved) {
            ::setenv("TZ", m_saved->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }
    TimeZoneGuard(const TimeZoneGuard&) = delete;
    TimeZoneGuard& operator=(const TimeZoneGuard&) = delete;

    /// The process's zone from now on (a zone name or a POSIX rule such as "EST5").
    void Set(const char* tz) {
        ::setenv("TZ", tz, 1);
        ::tzset();
    }

private:
    std::optional<std::string> m_saved;
};
