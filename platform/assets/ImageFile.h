#pragma once

#include "platform/display/TexturePage.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

/// Decodes a picture file (PNG, also JPEG) into a straight-alpha RGBA page. The file must be
/// a plain file, and the size its header gives is checked before anything is decoded.
class ImageFile {
public:
    /// The decoded page named `pageName`, or none with `error` naming the file. The page's
    /// source is the file, so its pixels can be dropped once uploaded and read again.
    static std::shared_ptr<TexturePage> decode(const std::string& path, const std::string& pageName,
                                               std::string& error);

private:
    struct Pixels {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgba;
    };
    static bool decodePixels(const std::string& path, Pixels& out, std::string& error);
};

} // namespace platform
