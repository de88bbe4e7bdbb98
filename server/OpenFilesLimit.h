#pragma once

#include <cstddef>
#include <string>

/// The process's open-files limit against the connections it is to hold.
class OpenFilesLimit {
public:
    OpenFilesLimit() = delete;

    /// Files kept for the listener, the store and its journal, the lock and the log.
    static constexpr std::size_t RESERVED = 32;

    /// Raises the soft limit to fit `wanted` connections where the hard limit allows; the
    /// connections that fit, with `note` saying why when fewer than `wanted`.
    static std::size_t Fit(std::size_t wanted, std::string& note);
};
