/*
 * Draws one arrow lying along the x axis, flying towards positive x. The tip is fixed and the tail
 * is worked out from the look's length, so a longer arrow grows backwards. Each style paints from
 * back to front with the brush helpers, and several share the shaft, fletching and point pieces.
 * Most details are offsets from the tip or the tail, which keeps them attached to their end when
 * the length changes.
 */
#include "characters/FigureParts.h"

namespace content::parts {

using brush::Pt;

namespace {

constexpr double kTip = 20;

// Two vanes mirrored about the shaft, each slanting back by 2 units towards its outer edge. The
// lower one is darker to suggest light from above.
void fletching(cairo_t* cr, double tail, const Colour& colour) {
    brush::flat(
        cr,
        brush::polygon({{tail + 1, -0.6}, {tail + 9, -0.6}, {tail + 4, -4.2}, {tail - 1, -4.2}}),
        colour);
    brush::flat(
        cr, brush::polygon({{tail + 1, 0.6}, {tail + 9, 0.6}, {tail + 4, 4.2}, {tail - 1, 4.2}}),
        colour.shade(0.85));
}

void shaft(cairo_t* cr, double tail, double end, const Colour& colour, double width = 1.8) {
    brush::limb(cr, {{tail, 0}, {end, 0}}, width, colour);
}

// The notch at kTip - 5.5 gives the head its barbs. Shafts that end at kTip - 5 reach just inside
// it, so no gap shows.
void point(cairo_t* cr, const Colour& colour) {
    brush::shaded(cr,
                  brush::polygon({{kTip, 0}, {kTip - 7, -3.2}, {kTip - 5.5, 0}, {kTip - 7, 3.2}}),
                  colour, 0.6);
}

} // namespace

// The shaft starts at the tail, so a length of 40 puts the tail at 20 - 40 = -20. A style without
// a case here would draw nothing.
void arrow(cairo_t* cr, const ArrowLook& look) {
    const double tail = kTip - look.length;
    switch (look.style) {
    case ArrowStyle::Plain:
    case ArrowStyle::Gold:
    case ArrowStyle::Leaf:
        shaft(cr, tail, kTip - 5, look.shaft);
        if (look.style == ArrowStyle::Leaf) {
            brush::shaded(
                cr,
                brush::blob({{tail - 1, 0}, {tail + 5, -4.5}, {tail + 11, -1}, {tail + 5, 0.2}}),
                look.fletch, 0.6);
            brush::shaded(
                cr, brush::blob({{tail - 1, 0}, {tail + 5, 4.5}, {tail + 11, 1}, {tail + 5, -0.2}}),
                look.fletch.shade(0.85), 0.6);
        } else {
            fletching(cr, tail, look.fletch);
        }
        // Painted after the shaft so that the head covers the shaft's rounded end.
        point(cr, look.head);
        if (look.style == ArrowStyle::Gold) {
            brush::plain(cr, brush::oval(kTip - 4.5, -1, 1.2, 0.8), Colour::hex(0xFFFFFF, 0.8));
        }
        break;
    case ArrowStyle::Bone:
        // A thrown bone: two knobs at each end.
        shaft(cr, tail + 3, kTip - 3, look.shaft, 3.4);
        for (const double x : {tail + 2.0, kTip - 2.0}) {
            brush::shaded(cr, brush::oval(x, -2.2, 2.6, 2.4), look.shaft, 0.6);
            brush::shaded(cr, brush::oval(x, 2.2, 2.6, 2.4), look.shaft, 0.6);
        }
        break;
    case ArrowStyle::Laser:
        // A long soft glow around the bolt, squeezed to the bolt's line.
        cairo_save(cr);
        // The origin moves to the middle of the bolt before scaling, so the squeeze is centred on
        // it. For a length of 40 the glow reaches 20 units along the bolt but only 5 above and
        // below. The restore must come before the bolt is drawn, or that would be flattened too.
        cairo_translate(cr, kTip - look.length / 2, 0);
        cairo_scale(cr, 1, 0.25);
        brush::glow(cr, 0, 0, look.length / 2, look.head.withAlpha(0.35));
        cairo_restore(cr);
        brush::plain(cr, brush::box(tail, -2.6, look.length, 5.2, 2.6), look.head.withAlpha(0.8));
        brush::plain(cr, brush::box(tail + 2, -1.1, look.length - 3, 2.2, 1.1), look.shaft);
        break;
    case ArrowStyle::Carrot:
        brush::shaded(
            cr,
            brush::blob(
                {{kTip, 0}, {tail + 16, -4}, {tail + 6, -3.2}, {tail + 6, 3.2}, {tail + 16, 4}}),
            look.head, 1.0);
        // The marks sit at tail + 14, + 20 and + 26, and their upper ends move from -2.6 to -2.0
        // and -1.4 to follow the narrowing root.
        for (int i = 0; i < 3; ++i) {
            const double x = tail + 14 + i * 6;
            brush::line(cr, {{x, -2.6 + i * 0.6}, {x + 1.5, -1}}, 0.5, look.head.shade(0.7));
        }
        brush::shaded(cr,
                      brush::blob({{tail + 7, 0},
                                   {tail, -5},
                                   {tail + 3, -1},
                                   {tail - 2, 0},
                                   {tail + 3, 1},
                                   {tail, 5}}),
                      look.fletch, 0.6);
        break;
    case ArrowStyle::Syringe:
        shaft(cr, kTip - 8, kTip, look.head, 0.8);
        // The barrel ends at tail + 6 + length - 14, which is kTip - 8, exactly where the needle
        // starts. The inner box ends one unit earlier, at kTip - 9, and needs a length above 23 to
        // have a positive width.
        brush::shaded(cr, brush::box(tail + 6, -3.5, look.length - 14, 7, 1.5),
                      Colour::hex(0xE9F4F7), 0.6);
        brush::plain(cr, brush::box(tail + 14, -2.3, look.length - 23, 4.6, 1), look.shaft);
        brush::flat(cr, brush::box(tail + 4, -4.5, 2.4, 9, 0.8), look.fletch);
        brush::limb(cr, {{tail, 0}, {tail + 5, 0}}, 1.6, look.fletch);
        break;
    case ArrowStyle::Icicle:
        brush::shaded(cr, brush::polygon({{kTip, 0}, {tail + 4, -3.4}, {tail, 0}, {tail + 4, 3.4}}),
                      look.head, 1.0);
        brush::line(cr, {{tail + 6, -1}, {kTip - 6, -0.3}}, 0.8, Colour::hex(0xFFFFFF, 0.8));
        break;
    case ArrowStyle::Heart:
        shaft(cr, tail, kTip - 6, look.shaft);
        fletching(cr, tail, look.fletch);
        brush::shaded(cr,
                      brush::blob({{kTip, 0},
                                   {kTip - 5, 3.8},
                                   {kTip - 8.5, 2.6},
                                   {kTip - 8, 0},
                                   {kTip - 8.5, -2.6},
                                   {kTip - 5, -3.8}}),
                      look.head, 0.6);
        break;
    case ArrowStyle::Flame:
        shaft(cr, tail, kTip - 5, look.shaft);
        // Glow first, then the flame, then the vanes and the head, so the solid parts stay crisp
        // on top of the fire.
        brush::glow(cr, kTip - 9, 0, 8.5, Colour::hex(0xFF8A1F, 0.55));
        brush::plain(cr,
                     brush::blob({{kTip - 2, 0},
                                  {kTip - 9, -4.5},
                                  {kTip - 15, -1.5},
                                  {kTip - 20, 0},
                                  {kTip - 15, 1.5},
                                  {kTip - 9, 4.5}}),
                     Colour::hex(0xFFB636, 0.9));
        fletching(cr, tail, look.fletch);
        point(cr, look.head);
        break;
    }
}

} // namespace content::parts
