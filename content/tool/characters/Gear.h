#pragma once

#include "characters/Figure.h"

#include <cairo.h>

#include <vector>

/// Hair, headgear and accessories the characters share; head pieces are drawn in head
/// coordinates, body pieces in body coordinates.
namespace content::gear {

using brush::Path;
using brush::Pt;

/// A point on the head: its centre plus (u, v) head radii.
Pt onHead(const Figure& f, double u, double v);
/// Many points on the head, as (u, v) pairs.
std::vector<Pt> onHead(const Figure& f, const std::vector<Pt>& uv);

/// An ellipse-like outline with `teeth` points pushed out by `depth` (fur, leaves, ruffs).
Path jagged(double cx, double cy, double rx, double ry, int teeth, double depth, double phase = 0);

/// A curved horn, claw or spike tapering from a base of `width` to its tip.
void horn(cairo_t* cr, Pt base, Pt tip, double width, double bend, const Colour& colour);

/// A cap of short hair with a fringe over the forehead (in front of the face).
void shortHair(cairo_t* cr, const Figure& f, const Colour& colour);
/// Long hair falling behind the head to `length` head radii below its centre.
void longHair(cairo_t* cr, const Figure& f, const Colour& colour, double length);
/// Wild spiky hair over the top of the head.
void spikyHair(cairo_t* cr, const Figure& f, const Colour& colour, int spikes);

/// A hood: the cloth behind the head, and the rim framing the face in front of it.
void hoodBack(cairo_t* cr, const Figure& f, const Colour& colour);
void hoodRim(cairo_t* cr, const Figure& f, const Colour& colour);

/// A witch's pointed hat with a band.
void pointyHat(cairo_t* cr, const Figure& f, const Colour& colour, const Colour& band);
/// A round metal helmet down to the brows; horns when `hornSize` is above 0.
void helmet(cairo_t* cr, const Figure& f, const Colour& metal, const Colour& hornColour,
            double hornSize);
/// Two ears on top of the head (`height` and `width` in head radii; `lean` tips them back).
void ears(cairo_t* cr, const Figure& f, const Colour& fur, const Colour& inner, double height,
          double width, double lean);

/// A beard along the jaw (over the face, under the mouth) and a moustache (over the mouth).
void beard(cairo_t* cr, const Figure& f, const Colour& colour);
void moustache(cairo_t* cr, const Figure& f, const Colour& colour);

/// A cape hanging from the shoulders behind the body.
void cape(cairo_t* cr, const Figure& f, const Colour& colour, bool ragged);
/// A quiver with arrows on the back.
void quiver(cairo_t* cr, const Figure& f, const Colour& colour, const Colour& fletch);
/// A fur or cloth collar around the shoulders.
void collar(cairo_t* cr, const Figure& f, const Colour& colour, bool furry);

} // namespace content::gear
