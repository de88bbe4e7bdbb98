#pragma once

#include "platform/storage/StorageValue.h"

#include <string>
#include <string_view>
#include <variant>

namespace platform {

/// The text form of one key-value object (see STORAGE_FORMAT.md): a JSON document
/// that tags every value with its kind. Reading checks everything: a document that is
/// not exactly what `write` produces is refused as a whole, with a reason.
class KeyValueFile {
public:
    /// Why a document was refused.
    struct Error {
        std::string reason;
    };

    /// The values of a document, or the reason it cannot be read. Never throws.
    static std::variant<StorageValues, Error> read(std::string_view bytes);

    /// The document for these values. Texts that are not valid UTF-8 are written with
    /// replacement characters rather than failing the whole write.
    static std::string write(const StorageValues& values);

    /// The format version this build reads and writes.
    static constexpr int kFormatVersion = 1;
};

} // namespace platform
