#pragma once

#include <cairo.h>

namespace content {

/// The game's two currencies as one look everywhere they are drawn: HUD icons, coin pop-ups,
/// prices on buttons and the strips' rewards.
namespace treasure {

/// A gold coin seen from the front, with a rim and an embossed star, radius `r`.
void coin(cairo_t* cr, double cx, double cy, double r);
/// A coin seen edge-on in a stack: its top face an ellipse of radii `rx`, `ry` at (cx, cy).
void stackedCoin(cairo_t* cr, double cx, double cy, double rx, double ry);
/// An upright cut gem: a flat crown above the girdle and a point below, about `r` each way.
void crystal(cairo_t* cr, double cx, double cy, double r);

} // namespace treasure
} // namespace content
