/*
 * Draws a skeleton's locked and opened menu pictures through one routine, so both share the same
 * pose, size and origin and differ only in how the composed drawing is coloured. The pose name
 * comes from the skeleton's JSON, and its bounds fix the size of the surface before anything is
 * drawn.
 */
#include "pets/StaticPicture.h"

#include "pets/PoseComposer.h"

#include <algorithm>
#include <cmath>

namespace content::pets {

namespace {

ArtPicture drawStatic(const Rig& rig, const std::string& skeleton, double pivotX, double pivotY,
                      bool locked, const std::string& name) {
    const PoseComposer composer(rig);
    // The first frame of the default animation: the pose the skeleton takes when built.
    const nlohmann::json* data = rig.findSkeleton(skeleton);
    const std::string pose = data != nullptr ? data->value("defaultAnimation", "") : "";
    const Box b = composer.bounds(skeleton, pose);
    const int pad = 4;
    // The canvas reaches from pixel 0 to the right edge of the pose plus padding: pivotX 100 and
    // x1 20 give 100 + 80 + 4 = 184 pixels.
    const int width = std::max(1, static_cast<int>(std::ceil(pivotX + b.x1 * kStaticScale)) + pad);
    const int height = std::max(1, static_cast<int>(std::ceil(pivotY + b.y1 * kStaticScale)) + pad);
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    cairo_t* cr = cairo_create(surface.get());
    // Translating before scaling keeps the pivot in pixels; the other way round it would be
    // multiplied by kStaticScale.
    cairo_translate(cr, pivotX, pivotY);
    cairo_scale(cr, kStaticScale, kStaticScale);
    if (locked) {
        // The silhouette keeps the outline of the opened picture and nothing of its colours.
        cairo_push_group(cr);
        composer.draw(cr, skeleton, pose);
        cairo_pattern_t* shape = cairo_pop_group(cr);
        cairo_set_source_rgb(cr, 0.11, 0.10, 0.16);
        // The mask uses only the alpha of the group, so soft edges survive while the flat colour
        // replaces the rest.
        cairo_mask(cr, shape);
        cairo_pattern_destroy(shape);
    } else {
        composer.draw(cr, skeleton, pose);
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface.get());
    return ArtPicture{name, std::move(surface)};
}

} // namespace

std::vector<ArtPicture> makeStaticPictures(const Rig& rig, const std::string& skeleton,
                                           double pivotX, double pivotY) {
    std::vector<ArtPicture> pictures;
    pictures.push_back(drawStatic(rig, skeleton, pivotX, pivotY, true, skeleton + "_static0000"));
    pictures.push_back(drawStatic(rig, skeleton, pivotX, pivotY, false, skeleton + "_static0001"));
    return pictures;
}

} // namespace content::pets
