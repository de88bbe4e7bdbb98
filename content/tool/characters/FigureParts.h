#pragma once

#include "characters/Figure.h"

#include <cairo.h>

/// The drawings of a character's rig parts, each in the coordinates of the bone it hangs on.
namespace content::parts {

// Main skeleton, body coordinates (feet at the origin).
void behind(cairo_t* cr, const Figure& f);
void legs(cairo_t* cr, const Figure& f);
void torso(cairo_t* cr, const Figure& f);
void overHead(cairo_t* cr, const Figure& f);
/// The outline of the shirt or robe, for layers that pattern or clip to it.
brush::Path torsoOutline(const Figure& f);

// Head animation, head coordinates (the neck at the origin).
void headBack(cairo_t* cr, const Figure& f);
void face(cairo_t* cr, const Figure& f);
void eyes(cairo_t* cr, const Figure& f, EyeState state);
void mouth(cairo_t* cr, const Figure& f, bool open);
void headFront(cairo_t* cr, const Figure& f);

// Hands, in arm coordinates: the shared hand pivot at the origin, the arrow along +x.
void bowArm(cairo_t* cr, const Figure& f);
void stringArm(cairo_t* cr, const Figure& f);
/// The bow around its grip (the grip at the origin).
void bow(cairo_t* cr, const Figure& f);
/// The string at rest, or drawn back to the nock; in grip coordinates like the bow.
void bowString(cairo_t* cr, const Figure& f, bool drawn);

/// The arrow in its own coordinates: pointing along +x, the tip 20 units ahead of the origin.
void arrow(cairo_t* cr, const ArrowLook& look);

/// Draws a character's extra layers in order, each with its own saved cairo state.
void runLayers(cairo_t* cr, const Figure& f, const std::vector<Layer>& layers);

/// The default round face (for layers that add to it rather than replace it).
void roundFace(cairo_t* cr, const Figure& f);

} // namespace content::parts
