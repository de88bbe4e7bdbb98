#pragma once

#include <string>
#include <vector>

/// What became of one complete packet handed to a decoder.
struct DecodeOutcome {
    enum class Status {
        Handled, ///< its fields were read and handed to the handler
        Dropped, ///< its body fell short of its fields or was inconsistent: nothing was handed on
        Unknown, ///< a type this end does not read: skipped
    };

    Status status = Status::Handled;
    /// Why it was dropped or skipped; empty when handled.
    std::string reason;
    /// Repairs made to fields that were handed on (texts cleaned or cut, reals replaced).
    std::vector<std::string> notes;
};
