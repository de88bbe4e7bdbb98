/*
 * Turns a vector drawing into a bitmap trimmed to its ink. The drawing runs once, into a recording
 * at the final scale; the recording is measured and then replayed into an image of the right size.
 * The image's centre is converted back to skeleton units so that the picture can be placed on its
 * bone.
 */
#include "characters/PartPicture.h"

#include <cmath>
#include <stdexcept>

namespace content {

namespace {

/// Owns a cairo context.
struct ContextDeleter {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

void setUp(cairo_t* cr) {
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_BEST);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
}

} // namespace

std::optional<PartPicture> drawPart(const std::string& name, const Drawing& drawing,
                                    double pixelsPerUnit) {
    // Record the vector drawing first: its ink extents give the picture's size, so parts
    // never need hand-kept bounding boxes.
    Surface recording(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr));
    {
        // The context ends with this block, before the recording is measured.
        Context cr(cairo_create(recording.get()));
        setUp(cr.get());
        cairo_scale(cr.get(), pixelsPerUnit, pixelsPerUnit);
        drawing(cr.get());
    }
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;
    cairo_recording_surface_ink_extents(recording.get(), &x, &y, &w, &h);
    if (w <= 0 || h <= 0) {
        return std::nullopt;
    }
    // Rounds outwards and adds the margin: ink from -3.4 to 6.6 gives -5 and 8, a picture 13
    // pixels wide.
    const int x0 = static_cast<int>(std::floor(x)) - 1;
    const int y0 = static_cast<int>(std::floor(y)) - 1;
    const int x1 = static_cast<int>(std::ceil(x + w)) + 1;
    const int y1 = static_cast<int>(std::ceil(y + h)) + 1;
    Surface image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, x1 - x0, y1 - y0));
    if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot make the picture " + name);
    }
    {
        Context cr(cairo_create(image.get()));
        // Shifts the recording so that pixel (x0, y0) lands on the image's corner.
        cairo_set_source_surface(cr.get(), recording.get(), -x0, -y0);
        cairo_paint(cr.get());
    }
    cairo_surface_flush(image.get());
    PartPicture part;
    part.picture.name = name;
    part.picture.surface = std::move(image);
    // Midpoint in pixels, then in skeleton units: edges -5 and 8 give 1.5, or 0.5 at 3 pixels per
    // unit.
    part.centreX = (x0 + x1) / 2.0 / pixelsPerUnit;
    part.centreY = (y0 + y1) / 2.0 / pixelsPerUnit;
    return part;
}

} // namespace content
