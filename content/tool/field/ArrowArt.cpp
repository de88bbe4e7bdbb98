#include "draw/Clip.h"
#include "draw/Shapes.h"
#include "field/FieldArt.h"

#include <cmath>

namespace content {
namespace {

// The plain arrow points right; the game pivots it 20 px behind its tip.
void drawArrow(cairo_t* cr, int w, int h) {
    const double cy = h / 2.0;
    // Fletching: two red feathers at the tail.
    const Colour feather = Colour::hex(0xE5484D);
    cairo_move_to(cr, 3, cy - 7);
    cairo_line_to(cr, 14, cy - 7);
    cairo_line_to(cr, 22, cy - 1);
    cairo_line_to(cr, 8, cy - 1);
    cairo_close_path(cr);
    shapes::fillOutlined(cr, feather, feather.shade(0.65), 1.5);
    cairo_move_to(cr, 3, cy + 7);
    cairo_line_to(cr, 14, cy + 7);
    cairo_line_to(cr, 22, cy + 1);
    cairo_line_to(cr, 8, cy + 1);
    cairo_close_path(cr);
    shapes::fillOutlined(cr, feather.shade(0.85), feather.shade(0.6), 1.5);
    // Shaft.
    shapes::roundedRect(cr, 4, cy - 2, w - 20, 4, 2);
    shapes::fillOutlined(cr, Colour::hex(0xB07A42), Colour::hex(0x6E4A24), 1.2);
    // Steel head.
    cairo_move_to(cr, w - 18, cy - 6);
    cairo_line_to(cr, w - 1.5, cy);
    cairo_line_to(cr, w - 18, cy + 6);
    cairo_line_to(cr, w - 15, cy);
    cairo_close_path(cr);
    shapes::fillOutlined(cr, Colour::hex(0xCBD3DC), Colour::hex(0x5E6A78), 1.4);
}

// The ribbon's picture: white, soft across its width (u), even along its length (v). The
// edges keep a trace of alpha so that the picture is never trimmed.
void drawTrail(cairo_t* cr, int w, int h) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.0, 1, 1, 1, 0.03);
    cairo_pattern_add_color_stop_rgba(p, 0.25, 1, 1, 1, 0.75);
    cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.75, 1, 1, 1, 0.75);
    cairo_pattern_add_color_stop_rgba(p, 1.0, 1, 1, 1, 0.03);
    cairo_set_source(cr, p);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

} // namespace

void addArrowPictures(std::vector<ArtPicture>& out) {
    addPicture(out, "arrow0000", 84, 18, [](cairo_t* cr) { drawArrow(cr, 84, 18); });
    addPicture(out, "trail_white0000", 32, 64, [](cairo_t* cr) { drawTrail(cr, 32, 64); });
}

} // namespace content
