/*
 * Gives each picture a fresh canvas, lets the callback draw on it and appends the finished surface
 * under its name.
 */
#include "draw/Clip.h"

#include "draw/Canvas.h"

#include <cstdio>

namespace content {

std::string frameName(const std::string& prefix, int frame) {
    char digits[16];
    // Four digits is a minimum: 7 gives 0007, while 10000 keeps all five.
    std::snprintf(digits, sizeof digits, "%04d", frame);
    return prefix + digits;
}

void addClip(std::vector<ArtPicture>& out, const std::string& prefix, int frames, int width,
             int height, const FrameDrawer& draw) {
    for (int i = 0; i < frames; ++i) {
        Canvas canvas(width, height);
        // Of five frames, frame 2 gets 2 / 4 = 0.5; a single frame gets 0 instead of dividing by
        // zero.
        const double t = frames > 1 ? static_cast<double>(i) / (frames - 1) : 0.0;
        draw(canvas.cr(), t, i);
        out.push_back({frameName(prefix, i), canvas.finish()});
    }
}

void addPicture(std::vector<ArtPicture>& out, const std::string& name, int width, int height,
                const std::function<void(cairo_t* cr)>& draw) {
    Canvas canvas(width, height);
    draw(canvas.cr());
    out.push_back({name, canvas.finish()});
}

} // namespace content
