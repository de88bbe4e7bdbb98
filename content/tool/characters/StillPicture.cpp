/*
 * Renders a skeleton's setup pose to an image and derives a flat two-tone version of such an
 * image. The pose is recorded once as drawing commands, measured, then replayed into an image of
 * the measured size. The two-tone version reads only the opacity of a finished picture, so it
 * keeps that picture's size and ignores its colours.
 */
#include "characters/StillPicture.h"

#include "draw/Colour.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace content {

namespace {

struct ContextDeleter {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

constexpr int kMargin = 4;

Surface newImage(int width, int height) {
    Surface image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    // Cairo reports failure through the surface's status, not a null pointer, so a bad size is
    // caught here.
    if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot make a still picture");
    }
    return image;
}

} // namespace

ArtPicture drawStill(const std::string& name, const RigBook& book, const std::string& skeleton,
                     double pivotX, double pivotY) {
    // A pivot of (100, 150) puts the feet at (200, 380).
    const double feetX = pivotX * 2;
    const double feetY = pivotY * 2 + 80;
    // Measure the pose first: the picture reaches from its left edge (the pivot fixes where
    // the feet are) to the right end of the character's ink, and a little below the feet.
    Surface recording(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr));
    {
        Context cr(cairo_create(recording.get()));
        // Scaling while recording means the extents below are already in picture pixels, and the
        // replay needs no scale.
        cairo_scale(cr.get(), kStillScale, kStillScale);
        paintSetupPose(cr.get(), book, skeleton);
    }
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;
    cairo_recording_surface_ink_extents(recording.get(), &x, &y, &w, &h);
    // x + w is the ink's right end relative to the feet; max() keeps the feet inside when all ink
    // lies left of them. With feetX 200, x -80 and w 150.5, the width is ceil(270.5) + 4 = 275.
    const int width = static_cast<int>(std::ceil(feetX + std::max(x + w, 0.0))) + kMargin;
    const int height = static_cast<int>(std::ceil(feetY + std::max(y + h, 0.0))) + kMargin;
    Surface image = newImage(width, height);
    {
        Context cr(cairo_create(image.get()));
        cairo_set_antialias(cr.get(), CAIRO_ANTIALIAS_BEST);
        cairo_set_source_surface(cr.get(), recording.get(), feetX, feetY);
        cairo_paint(cr.get());
    }
    cairo_surface_flush(image.get());
    return ArtPicture{name, std::move(image)};
}

ArtPicture silhouette(const std::string& name, const ArtPicture& opened) {
    cairo_surface_t* source = opened.surface.get();
    const int width = cairo_image_surface_get_width(source);
    const int height = cairo_image_surface_get_height(source);
    Surface image = newImage(width, height);
    {
        Context cr(cairo_create(image.get()));
        // A faint rim first, so the locked outline still reads on the dark menu.
        Colour::hex(0x59607A, 0.9).use(cr.get());
        // Four copies shifted by one pixel stick out around the dark copy painted last, which
        // leaves a thin rim.
        for (const auto& [dx, dy] :
             {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}}) {
            cairo_mask_surface(cr.get(), source, dx, dy);
        }
        Colour::hex(0x1E2230).use(cr.get());
        cairo_mask_surface(cr.get(), source, 0, 0);
    }
    cairo_surface_flush(image.get());
    return ArtPicture{name, std::move(image)};
}

} // namespace content
