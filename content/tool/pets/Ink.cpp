/*
 * Implements the colour helpers and the drawing calls that the pet art is made of, on top of a
 * cairo context. Shapes are added to the context's current path until paint, flat or line draws
 * and clears it, so several shapes built in a row come out as one. The context is shared state:
 * the source, line width and joins set here remain set after the call. The eye and shadow calls
 * build and draw their own shapes and expect an empty path.
 */
#include "pets/Ink.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content::pets {

Rgb hex(std::uint32_t rgb, double alpha) {
    // Splits the number into bytes: 0xFFB347 becomes about 1, 0.70 and 0.28. Bits above the lowest
    // 24 are ignored.
    return {static_cast<double>((rgb >> 16) & 0xFF) / 255.0,
            static_cast<double>((rgb >> 8) & 0xFF) / 255.0, static_cast<double>(rgb & 0xFF) / 255.0,
            alpha};
}

Rgb darker(Rgb c, double amount) {
    const double k = 1 - std::clamp(amount, 0.0, 1.0);
    return {c.r * k, c.g * k, c.b * k, c.a};
}

Rgb lighter(Rgb c, double amount) {
    const double k = std::clamp(amount, 0.0, 1.0);
    // Covers a share of the distance left to white: a channel of 0.5 lightened by 0.2 becomes 0.6.
    return {c.r + (1 - c.r) * k, c.g + (1 - c.g) * k, c.b + (1 - c.b) * k, c.a};
}

Rgb withAlpha(Rgb c, double alpha) {
    return {c.r, c.g, c.b, alpha};
}

namespace {
void setSource(cairo_t* cr, Rgb c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}
} // namespace

void Ink::paint(Rgb base, double outline) const {
    double x0 = 0;
    double y0 = 0;
    double x1 = 0;
    double y1 = 0;
    cairo_fill_extents(m_cr, &x0, &y0, &x1, &y1);
    // An empty or flat path has no height, so the gradient is given at least 0.01 to run along.
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, y0, 0, std::max(y1, y0 + 0.01));
    const Rgb top = lighter(base, 0.14);
    const Rgb bottom = darker(base, 0.16);
    cairo_pattern_add_color_stop_rgba(shade, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(shade, 0.55, base.r, base.g, base.b, base.a);
    cairo_pattern_add_color_stop_rgba(shade, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_fill_rule(m_cr, CAIRO_FILL_RULE_WINDING);
    if (outline > 0) {
        // Stroke first and fill over it: overlapping sub-paths then share one outer outline.
        setSource(m_cr, darker(base, 0.55));
        // The inner half of the stroke is covered by the fill, so an opaque shape shows 0.9 of
        // `outline`: the default 0.9 gives about 0.81.
        cairo_set_line_width(m_cr, outline * 1.8);
        cairo_set_line_join(m_cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(m_cr);
    }
    cairo_set_source(m_cr, shade);
    cairo_fill(m_cr);
    cairo_pattern_destroy(shade);
}

void Ink::flat(Rgb c) const {
    setSource(m_cr, c);
    cairo_fill(m_cr);
}

void Ink::line(Rgb c, double width) const {
    setSource(m_cr, c);
    cairo_set_line_width(m_cr, width);
    cairo_set_line_cap(m_cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(m_cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(m_cr);
}

void Ink::ellipse(double cx, double cy, double rx, double ry) const {
    cairo_new_sub_path(m_cr);
    cairo_save(m_cr);
    cairo_translate(m_cr, cx, cy);
    // A zero scale cannot be inverted and would put the context into an error state, hence the
    // minimum. The restore follows before any stroke, so the pen is not stretched with the
    // ellipse.
    cairo_scale(m_cr, std::max(rx, 1e-3), std::max(ry, 1e-3));
    cairo_arc(m_cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_restore(m_cr);
    cairo_close_path(m_cr);
}

void Ink::roundRect(double x, double y, double w, double h, double radius) const {
    // Limiting the radius to half the shorter side keeps the corner arcs from crossing. cairo_arc
    // joins each arc to the previous one with a straight edge, and radius 0 gives square corners.
    const double r = std::min({radius, w / 2, h / 2});
    const double pi = std::numbers::pi;
    cairo_new_sub_path(m_cr);
    cairo_arc(m_cr, x + w - r, y + r, r, -pi / 2, 0);
    cairo_arc(m_cr, x + w - r, y + h - r, r, 0, pi / 2);
    cairo_arc(m_cr, x + r, y + h - r, r, pi / 2, pi);
    cairo_arc(m_cr, x + r, y + r, r, pi, 3 * pi / 2);
    cairo_close_path(m_cr);
}

void Ink::eye(double cx, double cy, double r, double lookX, double lookY, Rgb iris) const {
    ellipse(cx, cy, r, r * 1.08);
    paint(hex(0xFFFFFF), kOutline * 0.7);
    // The pupil moves by up to 0.4 r along an axis and has radius 0.58 r, so a full look to one
    // side still ends inside the white at 0.98 r.
    const double px = cx + lookX * r * 0.4;
    const double py = cy + lookY * r * 0.4;
    circle(px, py, r * 0.58);
    flat(iris);
    circle(px + r * 0.2, py - r * 0.22, r * 0.2);
    flat(hex(0xFFFFFF));
}

void Ink::shadow(double cx, double cy, double rx, double ry) const {
    cairo_pattern_t* soft = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(soft, 0, 0, 0, 0, 0.32);
    cairo_pattern_add_color_stop_rgba(soft, 0.7, 0, 0, 0, 0.2);
    cairo_pattern_add_color_stop_rgba(soft, 1, 0, 0, 0, 0);
    cairo_save(m_cr);
    cairo_translate(m_cr, cx, cy);
    cairo_scale(m_cr, std::max(rx, 1e-3), std::max(ry, 1e-3));
    // Set after the scale, so the unit gradient is stretched into the same ellipse as the arc.
    cairo_set_source(m_cr, soft);
    cairo_arc(m_cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_fill(m_cr);
    cairo_restore(m_cr);
    cairo_pattern_destroy(soft);
}

} // namespace content::pets
