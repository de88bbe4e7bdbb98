#pragma once

#include "draw/Colour.h"

#include <cairo.h>

namespace content {

/// The visitor types 1 to 8 share one colour and one motif each, so a seat's decorations and
/// the visitor on it can be told apart at a glance: critical hit (red star), timer (blue
/// clock), counter (green tally), gold target (gold rings), chest (brown chest), chance
/// (purple die), record (orange crown), invisible target (grey eye).
struct VisitorLook {
    static constexpr int TYPES = 8;

    /// The type's main colour; types outside 1 to 8 give a neutral grey.
    static Colour colour(int type);
    /// Draws the type's motif centred on (cx, cy), fitting a circle of radius r.
    static void drawMotif(cairo_t* cr, int type, double cx, double cy, double r);
};

} // namespace content
