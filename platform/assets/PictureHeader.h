#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The kind and size of a picture file, read from its first bytes alone, so that a size no
/// page can have is refused before anything is decoded or allocated.
struct PictureHeader {
    enum class Kind { Png, Jpeg };

    Kind kind = Kind::Png;
    long width = 0;
    long height = 0;

    /// The header of a PNG or JPEG file; none with `why` set for any other bytes.
    static std::optional<PictureHeader> read(std::string_view bytes, std::string& why);
};

} // namespace platform
