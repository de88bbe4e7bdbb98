/*
 * Path builders add closed outlines to the context's current path, and painters then colour that
 * path and clear it. Several outlines can therefore be gathered first and painted in one call. The
 * painters leave their source colour and line width set on the context, whereas the text helper
 * restores both.
 */
#include "draw/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content::shapes {

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // The radius is capped at half the shorter side so that corners never overlap: a 40 x 10 box
    // with radius 8 uses 5.
    const double r = std::min(radius, std::min(w, h) / 2);
    const double pi = std::numbers::pi;
    // Without a new sub-path, the first arc would be joined by a line to whatever point came
    // before.
    cairo_new_sub_path(cr);
    // Cairo links each arc to the previous one with a straight line, which forms the sides.
    cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
    cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // A unit circle is stretched into shape, so rx and ry must not be zero: cairo rejects such a
    // scale and the context stays in error.
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_close_path(cr);
    // Restoring brings back the old scale but keeps the path, so a later stroke has an even width.
    cairo_restore(cr);
}

void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
          double rotation) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        const double radius = (i % 2 == 0) ? outer : inner;
        // Subtracting a quarter turn puts the first tip at the top. Five points give ten corners
        // 36 degrees apart, alternately outer and inner.
        const double a = rotation - std::numbers::pi / 2 + i * std::numbers::pi / points;
        cairo_line_to(cr, cx + radius * std::cos(a), cy + radius * std::sin(a));
    }
    cairo_close_path(cr);
}

void polygon(cairo_t* cr, double cx, double cy, double radius, int sides, double rotation) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < sides; ++i) {
        // The first corner is at the top, so four sides give a diamond, not an upright square.
        const double a = rotation - std::numbers::pi / 2 + i * 2 * std::numbers::pi / sides;
        cairo_line_to(cr, cx + radius * std::cos(a), cy + radius * std::sin(a));
    }
    cairo_close_path(cr);
}

void fillOutlined(cairo_t* cr, const Colour& fillColour, const Colour& outline, double lineWidth) {
    fillColour.use(cr);
    cairo_fill_preserve(cr);
    if (lineWidth > 0) {
        outline.use(cr);
        cairo_set_line_width(cr, lineWidth);
        cairo_stroke(cr);
    } else {
        // The fill kept the path for the stroke; with no stroke it must be dropped, or it would
        // join the next shape.
        cairo_new_path(cr);
    }
}

void fillGradient(cairo_t* cr, const Colour& top, const Colour& bottom, double y0, double y1,
                  const Colour& outline, double lineWidth) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    // The context keeps its own reference to the pattern, so only the local one ends here.
    cairo_pattern_destroy(p);
    if (lineWidth > 0) {
        outline.use(cr);
        cairo_set_line_width(cr, lineWidth);
        cairo_stroke(cr);
    } else {
        cairo_new_path(cr);
    }
}

void fillRadial(cairo_t* cr, double cx, double cy, double radius, const Colour& inner,
                const Colour& outer) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(p, 0, inner.r, inner.g, inner.b, inner.a);
    cairo_pattern_add_color_stop_rgba(p, 1, outer.r, outer.g, outer.b, outer.a);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void fill(cairo_t* cr, const Colour& colour) {
    colour.use(cr);
    cairo_fill(cr);
}

void stroke(cairo_t* cr, const Colour& colour, double lineWidth) {
    colour.use(cr);
    cairo_set_line_width(cr, lineWidth);
    cairo_stroke(cr);
}

void centredText(cairo_t* cr, const std::string& text, double cx, double cy, double size,
                 const Colour& fillColour, const Colour& outline, double outlineWidth) {
    cairo_save(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    // The bearings are the offset from the text origin to its ink, so this centres the ink itself.
    // With cx 100, width 40 and bearing 2, text starts at 78 and ink spans 80 to 120.
    cairo_move_to(cr, cx - ext.width / 2 - ext.x_bearing, cy - ext.height / 2 - ext.y_bearing);
    cairo_text_path(cr, text.c_str());
    if (outlineWidth > 0) {
        outline.use(cr);
        cairo_set_line_width(cr, outlineWidth);
        // The fill then covers the inner half of this stroke, so an opaque fill leaves about half
        // of outlineWidth showing.
        cairo_stroke_preserve(cr);
    }
    fillColour.use(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

} // namespace content::shapes
