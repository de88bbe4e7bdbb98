/*
 * Works out a part's pixel size and anchor, then rasterises it on a transparent surface. A picture
 * and a layout match only when made at the same scale.
 */
#include "pets/PartArt.h"

#include <algorithm>
#include <cmath>

namespace content::pets {

namespace {
// Room around the drawing for the outline and anti-aliasing, in pixels.
constexpr int kPadding = 3;
} // namespace

PictureLayout layoutOf(const PartArt& part, double scale) {
    const Box& b = part.box;
    PictureLayout l;
    l.width = std::max(1, static_cast<int>(std::ceil((b.x1 - b.x0) * scale)) + 2 * kPadding);
    l.height = std::max(1, static_cast<int>(std::ceil((b.y1 - b.y0) * scale)) + 2 * kPadding);
    // A box from -6 to 1 at scale 3 gives a width of 21 + 6 = 27 and puts the anchor at pixel 3 +
    // 18 = 21, a pivot of 21 / 27.
    l.pivotX = (kPadding - b.x0 * scale) / l.width;
    l.pivotY = (kPadding - b.y0 * scale) / l.height;
    return l;
}

ArtPicture renderPart(const PartArt& part, double scale) {
    const PictureLayout l = layoutOf(part, scale);
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, l.width, l.height));
    cairo_t* cr = cairo_create(surface.get());
    cairo_translate(cr, l.pivotX * l.width, l.pivotY * l.height);
    cairo_scale(cr, scale, scale);
    if (part.draw) {
        part.draw(Ink(cr));
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface.get());
    return ArtPicture{part.name, std::move(surface)};
}

} // namespace content::pets
