#pragma once

#include "platform/display/TexturePage.h"

#include <memory>
#include <string>

namespace platform {

/// Decodes a picture file (PNG, also JPEG) into a straight-alpha RGBA page. The file must be
/// a plain file, and the size its header gives is checked before anything is decoded.
class ImageFile {
public:
    /// The decoded page named `pageName`, or none with `error` naming the file.
    static std::shared_ptr<TexturePage> decode(const std::string& path, const std::string& pageName,
                                               std::string& error);
};

} // namespace platform
