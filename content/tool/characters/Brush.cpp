/*
 * Supplies the shapes and painting helpers the figure parts are drawn with, on top of cairo. A
 * shape is a stored function that adds its outline to the current path, so a painter can replay it
 * for the fill, the shading and the outline. Smooth curves become Bezier spans, closed for blobs
 * and open for limbs and lines. The painters start from an empty path and wrap their work in save
 * and restore, so colours, line widths and clips do not reach the caller.
 */
#include "characters/Brush.h"

#include "draw/Shapes.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace content::brush {

namespace {

const Colour kInk = Colour::hex(0x231B2B);

/// One Catmull-Rom span from p1 to p2 as a cubic Bezier.
void addSpan(cairo_t* cr, const Pt& p0, const Pt& p1, const Pt& p2, const Pt& p3) {
    // Each control point lies a sixth of the distance between its point's two neighbours away,
    // which makes adjoining spans share a tangent. For x values 0, 6, 12 and 18 the span from 6 to
    // 12 gets controls at 8 and 10.
    cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
                   p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
}

void strokeWith(cairo_t* cr, const std::vector<Pt>& points, double width, const Colour& colour) {
    // Saving and restoring the context does not cover the path, so leftovers must be dropped here
    // or they would be stroked too.
    cairo_new_path(cr);
    addCurve(cr, points);
    colour.use(cr);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

} // namespace

Colour outlineOf(const Colour& fill) {
    // Keeping the fill's alpha lets a translucent shape have an equally translucent outline.
    return fill.mix(kInk, 0.72).withAlpha(fill.a);
}

Path oval(double cx, double cy, double rx, double ry) {
    return [=](cairo_t* cr) { shapes::ellipse(cr, cx, cy, rx, ry); };
}

Path box(double x, double y, double w, double h, double radius) {
    return [=](cairo_t* cr) { shapes::roundedRect(cr, x, y, w, h, radius); };
}

Path polygon(std::vector<Pt> points) {
    return [points = std::move(points)](cairo_t* cr) {
        // With no current point after this call, the first line_to acts as a move_to, so the loop
        // needs no special first step.
        cairo_new_sub_path(cr);
        for (const auto& p : points) {
            cairo_line_to(cr, p.x, p.y);
        }
        cairo_close_path(cr);
    };
}

Path blob(std::vector<Pt> points) {
    return [points = std::move(points)](cairo_t* cr) { addBlob(cr, points); };
}

Path rounded(std::vector<Pt> points, double radius) {
    return [points = std::move(points), radius](cairo_t* cr) {
        const std::size_t n = points.size();
        if (n < 3) {
            return;
        }
        // Each corner is cut back by up to `radius` along both of its sides and bridged by
        // a curve whose control points sit on the corner.
        auto towards = [radius](const Pt& from, const Pt& to) {
            const double dx = to.x - from.x;
            const double dy = to.y - from.y;
            const double length = std::sqrt(dx * dx + dy * dy);
            // The cut never passes the middle of a side, so the cuts from its two corners cannot
            // cross. With radius 8, a side of 20 is cut by 8 but a side of 10 only by 5.
            // Coinciding points give 0 instead of a division by zero.
            const double t = length > 0 ? std::min(radius, length / 2) / length : 0;
            return Pt{from.x + dx * t, from.y + dy * t};
        };
        cairo_new_sub_path(cr);
        for (std::size_t i = 0; i < n; ++i) {
            const Pt& corner = points[i];
            // Adding n before subtracting keeps the unsigned index from wrapping below zero at the
            // first corner.
            const Pt in = towards(corner, points[(i + n - 1) % n]);
            const Pt out = towards(corner, points[(i + 1) % n]);
            cairo_line_to(cr, in.x, in.y);
            cairo_curve_to(cr, corner.x, corner.y, corner.x, corner.y, out.x, out.y);
        }
        cairo_close_path(cr);
    };
}

void addBlob(cairo_t* cr, const std::vector<Pt>& points) {
    const std::size_t n = points.size();
    // Fewer than three points enclose no area, so nothing is added to the path.
    if (n < 3) {
        return;
    }
    cairo_new_sub_path(cr);
    cairo_move_to(cr, points[0].x, points[0].y);
    for (std::size_t i = 0; i < n; ++i) {
        // Indices wrap round, so the last span returns to the first point as smoothly as the
        // others join.
        addSpan(cr, points[(i + n - 1) % n], points[i], points[(i + 1) % n], points[(i + 2) % n]);
    }
    cairo_close_path(cr);
}

void addCurve(cairo_t* cr, const std::vector<Pt>& points) {
    const std::size_t n = points.size();
    if (n < 2) {
        return;
    }
    cairo_move_to(cr, points[0].x, points[0].y);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        // An open curve has no neighbour beyond its ends, so the end point stands in for it. With
        // just two points the result is a straight line.
        const Pt& p0 = points[i == 0 ? 0 : i - 1];
        const Pt& p3 = points[i + 2 < n ? i + 2 : n - 1];
        addSpan(cr, p0, points[i], points[i + 1], p3);
    }
}

// Fills the shape in a darker shade, clips to it, then fills it again in the full colour shifted
// right and up by depth. The strip the second fill misses is the shaded lower-left rim. The path
// function runs three times, so it must give the same outline on each call.
void shaded(cairo_t* cr, const Path& path, const Colour& fill, double depth) {
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    fill.shade(0.8).use(cr);
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_translate(cr, depth, -depth);
    path(cr);
    fill.use(cr);
    cairo_fill(cr);
    // The clip has to go before the outline is stroked, or the half of the line outside the shape
    // would be cut off.
    cairo_restore(cr);
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    outlineOf(fill).use(cr);
    cairo_set_line_width(cr, kOutline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void flat(cairo_t* cr, const Path& path, const Colour& fill) {
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    fill.use(cr);
    // Keeps the path so the stroke below can use it again.
    cairo_fill_preserve(cr);
    outlineOf(fill).use(cr);
    cairo_set_line_width(cr, kOutline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void plain(cairo_t* cr, const Path& path, const Colour& fill) {
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    fill.use(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

void limb(cairo_t* cr, const std::vector<Pt>& points, double width, const Colour& fill) {
    cairo_save(cr);
    // The outline is a wider stroke underneath: a width of 7 is first stroked at 9.2, leaving 1.1
    // visible on each side. A translucent fill lets this darker stroke show through.
    strokeWith(cr, points, width + 2 * kOutline, outlineOf(fill));
    strokeWith(cr, points, width, fill);
    cairo_restore(cr);
}

void line(cairo_t* cr, const std::vector<Pt>& points, double width, const Colour& colour) {
    cairo_save(cr);
    strokeWith(cr, points, width, colour);
    cairo_restore(cr);
}

void segments(cairo_t* cr, const std::vector<Pt>& points, double width, const Colour& colour) {
    cairo_save(cr);
    cairo_new_path(cr);
    for (const auto& p : points) {
        cairo_line_to(cr, p.x, p.y);
    }
    colour.use(cr);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void glow(cairo_t* cr, double cx, double cy, double radius, const Colour& colour) {
    cairo_save(cr);
    cairo_pattern_t* pattern = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(pattern, 0, colour.r, colour.g, colour.b, colour.a);
    // The outer stop repeats the colour and drops only the alpha, so the fade does not drift
    // towards another hue.
    cairo_pattern_add_color_stop_rgba(pattern, 1, colour.r, colour.g, colour.b, 0);
    cairo_set_source(cr, pattern);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, radius, 0, 6.283185307179586);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this gives up only ours.
    cairo_pattern_destroy(pattern);
    cairo_restore(cr);
}

} // namespace content::brush
