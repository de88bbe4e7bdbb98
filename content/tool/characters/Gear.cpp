/*
 * Draws hair, headwear, facial hair and clothing that adapt to a figure's proportions. Many head
 * items are outlined in fractions of the head radius and converted by one helper, so a single set
 * of points fits small, large and squashed heads; clothing is placed from the torso and shoulder
 * measures instead. The drawing functions expect a context already in head or body coordinates and
 * paint at once, so later pieces cover earlier ones. Nothing is kept between calls, which leaves
 * the order among items to the caller.
 */
#include "characters/Gear.h"

#include <cmath>
#include <numbers>

namespace content::gear {

// Maps head fractions to head coordinates: (0, 0) is the centre, u grows toward the face and v
// downward, with the squash applied to heights only. At radius 26 without squash the centre is (2,
// -25), so (0, -1) gives the crown at (2, -51).
Pt onHead(const Figure& f, double u, double v) {
    const Pt c = f.headCentre();
    return {c.x + u * f.headRadius, c.y + v * f.headRadius * f.headSquash};
}

std::vector<Pt> onHead(const Figure& f, const std::vector<Pt>& uv) {
    std::vector<Pt> out;
    out.reserve(uv.size());
    for (const auto& p : uv) {
        out.push_back(onHead(f, p.x, p.y));
    }
    return out;
}

// Walks the ellipse in teeth * 2 equal steps and pushes the even points out by depth, so tips and
// notches alternate. Nine teeth give 18 points 20 degrees apart. The phase, in radians, sets where
// the first tip lies.
Path jagged(double cx, double cy, double rx, double ry, int teeth, double depth, double phase) {
    std::vector<Pt> points;
    const int n = teeth * 2;
    for (int i = 0; i < n; ++i) {
        const double a = phase + 2 * std::numbers::pi * i / n;
        const double grow = i % 2 == 0 ? depth : 0;
        points.push_back({cx + (rx + grow) * std::cos(a), cy + (ry + grow) * std::sin(a)});
    }
    return brush::rounded(points, 1.2);
}

void horn(cairo_t* cr, Pt base, Pt tip, double width, double bend, const Colour& colour) {
    const double dx = tip.x - base.x;
    const double dy = tip.y - base.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    // Base and tip at the same point give no axis to divide by, so nothing is drawn.
    if (length <= 0) {
        return;
    }
    // Normal to the horn's axis; `bend` pushes its middle sideways.
    const double nx = -dy / length;
    // For a horn pointing straight up the normal is (1, 0), so a positive bend bows it toward +x
    // and a negative one toward -x.
    const double ny = dx / length;
    const Pt mid{base.x + dx * 0.5 + nx * bend, base.y + dy * 0.5 + ny * bend};
    // The outline runs up one side and down the other, full width at the base, half of it at the
    // middle and a point at the tip.
    brush::shaded(cr,
                  brush::blob({{base.x - nx * width / 2, base.y - ny * width / 2},
                               {mid.x - nx * width / 4, mid.y - ny * width / 4},
                               tip,
                               {mid.x + nx * width / 4, mid.y + ny * width / 4},
                               {base.x + nx * width / 2, base.y + ny * width / 2}}),
                  colour, 0.8);
}

// The outline goes over the crown from the back and returns along a zigzag between v -0.22 and
// -0.42, which forms a fringe above the default eye height of 0.06.
void shortHair(cairo_t* cr, const Figure& f, const Colour& colour) {
    brush::shaded(cr,
                  brush::blob(onHead(f, {{-1.04, 0.28},
                                         {-1.06, -0.3},
                                         {-0.75, -0.86},
                                         {-0.1, -1.1},
                                         {0.55, -0.96},
                                         {0.96, -0.5},
                                         {0.98, -0.22},
                                         {0.72, -0.36},
                                         {0.46, -0.26},
                                         {0.2, -0.42},
                                         {-0.05, -0.3},
                                         {-0.38, -0.28},
                                         {-0.58, 0.02},
                                         {-0.74, 0.36}})),
                  colour, 0.1 * f.headRadius);
}

// The length is the v at which the back hair ends, so 1.5 hangs about one and a half radii below
// the head's centre, while the front points stay fixed. The shape spans the middle of the head and
// would hide a face drawn before it.
void longHair(cairo_t* cr, const Figure& f, const Colour& colour, double length) {
    brush::shaded(cr,
                  brush::blob(onHead(f, {{0.75, -0.88},
                                         {-0.15, -1.14},
                                         {-1.02, -0.72},
                                         {-1.22, 0.2},
                                         {-1.18, length},
                                         {-0.62, length + 0.1},
                                         {-0.1, length * 0.7},
                                         {0.5, 0.5},
                                         {1.0, -0.2}})),
                  colour, 0.1 * f.headRadius);
}

// Places spikes * 2 + 1 points on an arc over the head, from 1.05 to 1.95 pi, starting and ending
// on a tip. Five spikes give 11 points: six tips at 1.45 radii and five notches at 0.95. The count
// must be at least 1, since it is also the divisor of the angle step.
void spikyHair(cairo_t* cr, const Figure& f, const Colour& colour, int spikes) {
    std::vector<Pt> uv = {{-0.98, 0.3}};
    for (int i = 0; i <= spikes * 2; ++i) {
        const double a = std::numbers::pi * (1.05 + 0.9 * i / (spikes * 2.0));
        const double reach = i % 2 == 0 ? 1.45 : 0.95;
        uv.push_back({reach * std::cos(a), reach * std::sin(a) * 1.0});
    }
    // Closes the shape along the hairline, from the forehead back to the starting side.
    uv.insert(uv.end(), {{0.92, -0.3}, {0.55, -0.45}, {0.15, -0.36}, {-0.3, -0.3}, {-0.6, 0.05}});
    brush::shaded(cr, brush::rounded(onHead(f, uv), 1.0), colour, 0.1 * f.headRadius);
}

// Reaches about 1.2 radii around the head so that it shows past the face when drawn behind it. The
// offsets use the plain radius, so a squashed head shifts the hood's centre but does not flatten
// the hood.
void hoodBack(cairo_t* cr, const Figure& f, const Colour& colour) {
    const Pt c = onHead(f, -0.08, 0.02);
    const double r = f.headRadius;
    brush::shaded(cr,
                  brush::blob({{c.x - 1.2 * r, c.y + 0.7 * r},
                               {c.x - 1.25 * r, c.y - 0.5 * r},
                               {c.x - 0.5 * r, c.y - 1.2 * r},
                               {c.x + 0.6 * r, c.y - 1.15 * r},
                               {c.x + 1.2 * r, c.y - 0.2 * r},
                               {c.x + 1.1 * r, c.y + 0.9 * r},
                               {c.x, c.y + 1.2 * r}}),
                  colour, 0.12 * r);
}

// An open stroke from below the back of the head, over the crown and down to the front, leaving
// the lower front free for the face.
void hoodRim(cairo_t* cr, const Figure& f, const Colour& colour) {
    brush::limb(cr,
                onHead(f, {{-0.5, 0.92},
                           {-0.88, 0.3},
                           {-0.8, -0.55},
                           {-0.2, -1.02},
                           {0.55, -0.9},
                           {0.98, -0.4},
                           {1.08, 0.2}}),
                0.24 * f.headRadius, colour);
}

void pointyHat(cairo_t* cr, const Figure& f, const Colour& colour, const Colour& band) {
    const double r = f.headRadius;
    // The brim goes first so that the cone stands on it, and the band comes last to cover the foot
    // of the cone.
    brush::shaded(cr,
                  brush::oval(onHead(f, 0.05, -0.62).x, onHead(f, 0, -0.62).y, 1.5 * r, 0.26 * r),
                  colour, 0.06 * r);
    brush::shaded(cr,
                  brush::blob(onHead(f, {{-0.78, -0.66},
                                         {-0.55, -1.3},
                                         {-0.55, -1.9},
                                         {-1.05, -2.3},
                                         {-0.2, -2.0},
                                         {0.3, -1.4},
                                         {0.78, -0.7}})),
                  colour, 0.1 * r);
    brush::shaded(
        cr, brush::polygon(onHead(f, {{-0.76, -0.72}, {-0.66, -0.98}, {0.6, -0.98}, {0.8, -0.74}})),
        band, 0.04 * r);
}

// A horn size of zero or less leaves the horns out. They are drawn before the dome so that it
// covers their roots. At size 1 the tips land at (-1.5, -1.7) and (1.45, -1.75) in head fractions,
// and the opposite bends bow both outward.
void helmet(cairo_t* cr, const Figure& f, const Colour& metal, const Colour& hornColour,
            double hornSize) {
    const double r = f.headRadius;
    if (hornSize > 0) {
        horn(cr, onHead(f, -0.78, -0.5),
             onHead(f, -0.95 - 0.55 * hornSize, -0.95 - 0.75 * hornSize), 0.38 * r,
             -0.25 * r * hornSize, hornColour);
        horn(cr, onHead(f, 0.72, -0.55), onHead(f, 0.95 + 0.5 * hornSize, -1.0 - 0.75 * hornSize),
             0.36 * r, 0.25 * r * hornSize, hornColour);
    }
    const Pt c = f.headCentre();
    brush::shaded(
        cr,
        [=](cairo_t* ctx) {
            // With y pointing down, angles from 1.02 to 1.98 pi trace the upper half of the
            // circle, and closing the path adds the flat lower edge. The new sub-path keeps cairo
            // from joining the arc to an earlier point.
            cairo_new_sub_path(ctx);
            cairo_arc(ctx, c.x, c.y - 0.05 * r, 1.08 * r, std::numbers::pi * 1.02,
                      std::numbers::pi * 1.98);
            cairo_close_path(ctx);
        },
        metal, 0.1 * r);
    // The band is a little wider than the dome, 1.12 against 1.08 radii to each side, and hides
    // its flat edge.
    brush::shaded(cr, brush::box(c.x - 1.12 * r, c.y - 0.32 * r, 2.24 * r, 0.3 * r, 0.12 * r),
                  metal.shade(0.85), 0.05 * r);
    // Five studs from -0.85 to 0.83 radii, set at half the band's height.
    for (int i = 0; i < 5; ++i) {
        brush::plain(cr,
                     brush::oval(c.x - 0.85 * r + i * 0.42 * r, c.y - 0.17 * r, 0.05 * r, 0.05 * r),
                     metal.shade(1.35));
    }
}

void ears(cairo_t* cr, const Figure& f, const Colour& fur, const Colour& inner, double height,
          double width, double lean) {
    // Draws the back ear first and slightly darker. Height and width are in head radii, and a
    // positive lean tips both ears backward.
    for (const double u : {-0.45, 0.35}) {
        const Pt base = onHead(f, u, -0.7);
        const Pt tip = onHead(f, u - lean, -0.7 - height);
        const double w = width * f.headRadius;
        // The base sits 2 units lower than its anchor so that the ear sinks into the head, and the
        // sides bulge to 1.1 times the width halfway up.
        brush::shaded(cr,
                      brush::blob({{base.x - w / 2, base.y + 2},
                                   {(base.x + tip.x) / 2 - w * 0.55, (base.y + tip.y) / 2},
                                   tip,
                                   {(base.x + tip.x) / 2 + w * 0.55, (base.y + tip.y) / 2},
                                   {base.x + w / 2, base.y + 2}}),
                      u < 0 ? fur.shade(0.9) : fur, 0.08 * f.headRadius);
        // An inner colour with alpha 0 means a plain ear. Otherwise the lining follows the same
        // shape, narrower and ending 15 percent short of the tip, which leaves a rim of fur.
        if (inner.a > 0) {
            brush::plain(
                cr,
                brush::blob({{base.x - w / 4, base.y},
                             {(base.x + tip.x) / 2 - w * 0.28, (base.y + tip.y) / 2},
                             {tip.x + (base.x - tip.x) * 0.15, tip.y + (base.y - tip.y) * 0.15},
                             {(base.x + tip.x) / 2 + w * 0.28, (base.y + tip.y) / 2},
                             {base.x + w / 4, base.y}}),
                inner);
        }
    }
}

// The upper edge dips to v 0.7, below the default mouth at 0.5. The points are fixed to the head,
// so a figure with a moved mouth does not take the beard along.
void beard(cairo_t* cr, const Figure& f, const Colour& colour) {
    brush::shaded(cr,
                  brush::blob(onHead(f, {{-0.3, 0.25},
                                         {0.1, 0.62},
                                         {0.44, 0.7},
                                         {0.8, 0.56},
                                         {1.0, 0.3},
                                         {0.95, 0.7},
                                         {0.55, 1.12},
                                         {0.05, 1.05},
                                         {-0.35, 0.7}})),
                  colour, 0.08 * f.headRadius);
}

// Built around the mouth position, so it follows a figure's own mouth offsets. It reaches further
// to the front, 0.46 radii against 0.32, to suit the turned head.
void moustache(cairo_t* cr, const Figure& f, const Colour& colour) {
    const Pt m = f.mouthAt();
    const double r = f.headRadius;
    brush::shaded(cr,
                  brush::blob({{m.x - 0.32 * r, m.y + 0.02 * r},
                               {m.x - 0.12 * r, m.y - 0.16 * r},
                               {m.x + 0.1 * r, m.y - 0.1 * r},
                               {m.x + 0.34 * r, m.y - 0.18 * r},
                               {m.x + 0.46 * r, m.y - 0.02 * r},
                               {m.x + 0.1 * r, m.y + 0.02 * r}}),
                  colour, 0.04 * r);
}

// Hangs from the shoulders to a hem at fixed heights near the ground, so longer legs or a taller
// torso stretch the cape. At the default width of 30 its top runs from x -25 to -1 and the hem
// trails back to -35.5.
void cape(cairo_t* cr, const Figure& f, const Colour& colour, bool ragged) {
    const double x = f.torsoX();
    const double w = f.torsoWidth;
    const double top = f.shoulderY() + 2;
    std::vector<Pt> outline = {{x - w / 2, top}, {x + w / 2 - 6, top}, {x + w / 2 - 8, -12}};
    // The torn hem alternates long and short points at fixed distances, and gets a smaller
    // rounding below so that the tears stay sharp.
    if (ragged) {
        outline.insert(outline.end(),
                       {{x, -4}, {x - 5, -10}, {x - 10, -2}, {x - 15, -9}, {x - 20, -1}});
    } else {
        outline.insert(outline.end(), {{x - 4, -4}, {x - w * 0.8, -2}});
    }
    outline.push_back({x - w * 0.85, -6});
    brush::shaded(cr, brush::rounded(outline, ragged ? 1.5 : 6), colour, 2.5);
}

void quiver(cairo_t* cr, const Figure& f, const Colour& colour, const Colour& fletch) {
    // Slung across the back, its arrows showing behind the far shoulder.
    cairo_save(cr);
    // The origin becomes the middle of the quiver's opening, and the negative turn, in radians,
    // tips the opening away from the back while the bottom swings toward the body. The save and
    // restore keep this transform from reaching later drawings.
    cairo_translate(cr, f.torsoX() - f.torsoWidth * 0.5 - 12, f.shoulderY() - 2);
    cairo_rotate(cr, -0.75);
    // The fletchings reach 2 units below the opening and are drawn first, so the quiver covers
    // their lower ends and they seem to stand inside it.
    for (int i = 0; i < 3; ++i) {
        brush::flat(
            cr,
            brush::polygon(
                {{-3.0 + i * 3, -6}, {-0.5 + i * 3, -6}, {-1.2 + i * 3, 2}, {-2.3 + i * 3, 2}}),
            fletch);
    }
    brush::shaded(cr, brush::box(-4.5, 0, 10, 26, 3), colour, 1.2);
    brush::plain(cr, brush::box(-4.5, 3, 10, 2.5, 0.5), colour.shade(0.7));
    cairo_restore(cr);
}

// Sits 3 units below the shoulder line and scales its width with the torso but not its height. The
// furry form swaps the smooth oval for a ring of nine teeth.
void collar(cairo_t* cr, const Figure& f, const Colour& colour, bool furry) {
    const double x = f.torsoX();
    const double y = f.shoulderY() + 3;
    if (furry) {
        brush::shaded(cr, jagged(x, y, f.torsoWidth * 0.62, 5, 9, 1.8), colour, 1.0);
    } else {
        brush::shaded(cr, brush::oval(x, y, f.torsoWidth * 0.58, 4.5), colour, 1.0);
    }
}

} // namespace content::gear
