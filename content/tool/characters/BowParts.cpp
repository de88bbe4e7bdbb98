/*
 * Draws the bow, its string and the two arms that hold them. The arms are placed at the figure's
 * grip and nock positions, while the bow and string have the grip as their origin. The bow's curve
 * and the string share the same tip points, so they meet in every style.
 */
#include "characters/FigureParts.h"

namespace content::parts {

using brush::Pt;

namespace {

constexpr double kTipX = -6;

// Points run from top to bottom. The recurve passes through the same tips and then goes 3.5 units
// beyond them.
std::vector<Pt> bowLine(BowStyle style) {
    const double t = Figure::kBowTipY;
    if (style == BowStyle::Recurve) {
        return {{-2.5, -t - 3.5}, {kTipX, -t}, {-2.5, -15}, {1.5, -7},      {2.4, 0},
                {1.5, 7},         {-2.5, 15},  {kTipX, t},  {-2.5, t + 3.5}};
    }
    return {{kTipX, -t}, {-1.5, -16}, {1.5, -8}, {2.3, 0}, {1.5, 8}, {-1.5, 16}, {kTipX, t}};
}

} // namespace

void bowArm(cairo_t* cr, const Figure& f) {
    brush::limb(cr, {{-2, 0.5}, {5, 0.3}, {10, 0.2}}, 7, f.sleeve);
    brush::shaded(cr, brush::oval(Figure::kGripX, 0.3, 3.8, 3.6), f.hands, 0.9);
    runLayers(cr, f, f.overArm);
}

void stringArm(cairo_t* cr, const Figure& f) {
    brush::limb(cr, {{1, 4}, {-6, 4.5}, {-13, 3.5}}, 7, f.sleeve.shade(0.9));
    brush::shaded(cr, brush::oval(Figure::kNockX - 0.5, 0.6, 3.6, 3.4), f.hands, 0.9);
}

void bow(cairo_t* cr, const Figure& f) {
    const auto points = bowLine(f.bowStyle);
    const double width = f.bowStyle == BowStyle::Metal ? 3.0 : 2.6;
    brush::limb(cr, points, width, f.bow);
    if (f.bowStyle == BowStyle::Metal) {
        brush::line(cr, points, 0.8, f.bow.shade(1.5));
    }
    if (f.bowStyle == BowStyle::Bone) {
        for (const double y : {-Figure::kBowTipY, Figure::kBowTipY}) {
            brush::shaded(cr, brush::oval(kTipX + 0.5, y, 2.4, 2.4), f.bow, 0.6);
        }
    }
    // Painted last so the handle wraps over the bow's middle.
    brush::shaded(cr, brush::box(-0.2, -3.5, 4.2, 7, 1.2), f.bow.shade(0.55), 0.6);
}

void bowString(cairo_t* cr, const Figure& f, bool drawn) {
    const double t = Figure::kBowTipY;
    // Converts the nock from arm coordinates to the bow's, where the grip is zero.
    const double nock = Figure::kNockX - Figure::kGripX;
    if (drawn) {
        // Straight segments keep a sharp corner at the nock; a smooth curve would round it.
        brush::segments(cr, {{kTipX, -t}, {nock, 0}, {kTipX, t}}, 0.7, f.string);
    } else {
        brush::segments(cr, {{kTipX, -t}, {kTipX, t}}, 0.7, f.string);
    }
}

} // namespace content::parts
