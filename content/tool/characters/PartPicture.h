#pragma once

#include "ArtPack.h"

#include <cairo.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace content {

/// Draws one rig part in skeleton units around its bone's origin (y downwards).
using Drawing = std::function<void(cairo_t*)>;

/// A part drawn into a picture trimmed to its ink, with where the picture's centre lies in
/// skeleton units relative to the bone the part hangs on.
struct PartPicture {
    ArtPicture picture;
    double centreX = 0;
    double centreY = 0;
};

/// Draws `drawing` at `pixelsPerUnit` into a picture just large enough for its ink (plus a
/// pixel of margin for the anti-aliased edge). Nothing drawn gives no picture.
std::optional<PartPicture> drawPart(const std::string& name, const Drawing& drawing,
                                    double pixelsPerUnit);

} // namespace content
