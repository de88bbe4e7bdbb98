#pragma once

#include "draw/Colour.h"

#include <cairo.h>

#include <string>

namespace content {

/// Path helpers and the flat fill-plus-soft-outline painting used by all the stand-in art.
namespace shapes {

/// Adds a rounded rectangle to the current path.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
/// Adds an axis-aligned ellipse to the current path.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
/// Adds a star with `points` tips to the current path.
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
          double rotation = 0);
/// Adds a regular polygon to the current path.
void polygon(cairo_t* cr, double cx, double cy, double radius, int sides, double rotation = 0);

/// Fills the current path with `fill` and strokes it with `outline`; the path is consumed.
void fillOutlined(cairo_t* cr, const Colour& fill, const Colour& outline, double lineWidth);
/// Fills the current path with a vertical gradient from `top` to `bottom` over y0..y1 and
/// strokes it with `outline` (no stroke when lineWidth is 0); the path is consumed.
void fillGradient(cairo_t* cr, const Colour& top, const Colour& bottom, double y0, double y1,
                  const Colour& outline, double lineWidth);
/// Fills the current path with a radial gradient (inner colour at the centre); consumed.
void fillRadial(cairo_t* cr, double cx, double cy, double radius, const Colour& inner,
                const Colour& outer);
/// Fills the current path with one colour; consumed.
void fill(cairo_t* cr, const Colour& colour);
/// Strokes the current path; consumed.
void stroke(cairo_t* cr, const Colour& colour, double lineWidth);

/// Draws text centred on (cx, cy) in a bold sans face, filled, with an optional outline
/// (drawn under the fill so the letters keep their shape).
void centredText(cairo_t* cr, const std::string& text, double cx, double cy, double size,
                 const Colour& fill, const Colour& outline, double outlineWidth);

} // namespace shapes
} // namespace content
