#pragma once

#include "draw/Colour.h"

#include <cairo.h>

#include <functional>
#include <vector>

namespace content::brush {

/// A point in skeleton units (y downwards).
struct Pt {
    double x = 0;
    double y = 0;
};

/// Adds a shape to the current path; painting helpers take one so they can fill, shade and
/// outline the same outline several times.
using Path = std::function<void(cairo_t*)>;

/// Width of the soft dark outline around every shape, in skeleton units.
constexpr double kOutline = 1.1;

/// The outline colour that goes with a fill: the fill pulled towards a warm near-black.
Colour outlineOf(const Colour& fill);

/// An ellipse, a rounded rectangle, a closed polygon and a closed smooth curve through points.
Path oval(double cx, double cy, double rx, double ry);
Path box(double x, double y, double w, double h, double radius);
Path polygon(std::vector<Pt> points);
Path blob(std::vector<Pt> points);
/// A closed polygon whose corners are rounded off by `radius`.
Path rounded(std::vector<Pt> points, double radius);

/// Adds a closed smooth curve (Catmull-Rom through every point) to the current path.
void addBlob(cairo_t* cr, const std::vector<Pt>& points);
/// Adds an open smooth curve through the points to the current path.
void addCurve(cairo_t* cr, const std::vector<Pt>& points);

/// Fills the shape, darkens its lower-left rim (light comes from the upper right, where the
/// targets are) and strokes the soft outline.
void shaded(cairo_t* cr, const Path& path, const Colour& fill, double depth = 2.0);
/// Fills the shape flat and strokes the soft outline.
void flat(cairo_t* cr, const Path& path, const Colour& fill);
/// Fills the shape with no outline (markings, highlights, glows).
void plain(cairo_t* cr, const Path& path, const Colour& fill);
/// A smooth thick stroke with the outline around it: limbs, bows, tails, straps.
void limb(cairo_t* cr, const std::vector<Pt>& points, double width, const Colour& fill);
/// A plain smooth stroke with round ends: strings, seams, mouths, marks.
void line(cairo_t* cr, const std::vector<Pt>& points, double width, const Colour& colour);
/// Straight segments through the points, round ends (taut strings, cracks, stitches).
void segments(cairo_t* cr, const std::vector<Pt>& points, double width, const Colour& colour);
/// A soft round glow (radial fade to transparent).
void glow(cairo_t* cr, double cx, double cy, double radius, const Colour& colour);

} // namespace content::brush
