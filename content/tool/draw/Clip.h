#pragma once

#include "ArtPack.h"

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace content {

/// Draws one frame of a clip: `t` runs from 0 (first frame) to 1 (last frame).
using FrameDrawer = std::function<void(cairo_t* cr, double t, int frame)>;

/// The picture name of frame `frame` of a clip: the prefix and four digits ("spark0003").
std::string frameName(const std::string& prefix, int frame);

/// Draws `frames` pictures of `width` x `height` named `<prefix>0000`, `<prefix>0001`, ...
/// and appends them to `out`.
void addClip(std::vector<ArtPicture>& out, const std::string& prefix, int frames, int width,
             int height, const FrameDrawer& draw);

/// Draws one picture and appends it to `out`.
void addPicture(std::vector<ArtPicture>& out, const std::string& name, int width, int height,
                const std::function<void(cairo_t* cr)>& draw);

} // namespace content
