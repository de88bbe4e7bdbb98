/*
 * Paints everything on a figure's head, with each offset and thickness given as a multiple of
 * headRadius so that a bigger head scales its features with it. The public functions read the
 * styles, colours and layer lists held in the Figure, while the eye state and the open mouth come
 * from the caller. Nothing is remembered between calls, so the caller's order decides what covers
 * what: back layers, then the face, then eyes and mouth, then the front layers. Eye styles either
 * paint one band across both eyes or run a small painter once per eye.
 */
#include "characters/FigureParts.h"

namespace content::parts {

using brush::Pt;

namespace {

const Colour kWhite = Colour::hex(0xFFFFFF);

// Paints a simple eye centred on e. Focused flattens the tall open oval to a circle: at a head
// radius of 25 the half-height drops from 3.75 to 2.5 while the half-width stays 2.5. The white
// highlight moves down with it so that it stays inside the smaller shape.
void dotEye(cairo_t* cr, const Figure& f, Pt e, EyeState state) {
    const double r = f.headRadius;
    switch (state) {
    case EyeState::Open:
        brush::plain(cr, brush::oval(e.x, e.y, 0.1 * r, 0.15 * r), f.eyes);
        brush::plain(cr, brush::oval(e.x + 0.035 * r, e.y - 0.055 * r, 0.04 * r, 0.04 * r), kWhite);
        break;
    case EyeState::Focused:
        brush::plain(cr, brush::oval(e.x, e.y + 0.02 * r, 0.1 * r, 0.1 * r), f.eyes);
        brush::plain(cr, brush::oval(e.x + 0.035 * r, e.y - 0.02 * r, 0.035 * r, 0.035 * r),
                     kWhite);
        break;
    case EyeState::Closed:
        // With y growing downwards, the middle point lies below the ends, so the closed lid sags.
        brush::line(cr, {{e.x - 0.11 * r, e.y}, {e.x, e.y + 0.05 * r}, {e.x + 0.11 * r, e.y}},
                    0.07 * r, f.eyes);
        break;
    }
}

void animeEye(cairo_t* cr, const Figure& f, Pt e, EyeState state) {
    const double r = f.headRadius;
    if (state == EyeState::Closed) {
        brush::line(cr, {{e.x - 0.15 * r, e.y}, {e.x, e.y + 0.07 * r}, {e.x + 0.15 * r, e.y}},
                    0.07 * r, f.eyes.shade(0.4));
        return;
    }
    // Half-height of the white, in head radii. Iris and pupil subtract fixed amounts from it: open
    // gives 0.21, 0.16 and 0.10, focused gives 0.14, 0.09 and 0.03. A value of 0.11 or less would
    // leave the pupil without any height.
    const double h = state == EyeState::Focused ? 0.14 : 0.21;
    brush::flat(cr, brush::oval(e.x, e.y, 0.14 * r, h * r), kWhite);
    brush::plain(cr, brush::oval(e.x + 0.02 * r, e.y + 0.02 * r, 0.1 * r, (h - 0.05) * r), f.eyes);
    brush::plain(cr, brush::oval(e.x + 0.02 * r, e.y + 0.04 * r, 0.05 * r, (h - 0.11) * r),
                 f.eyes.shade(0.35));
    brush::plain(cr, brush::oval(e.x + 0.06 * r, e.y - 0.05 * r, 0.04 * r, 0.05 * r), kWhite);
    brush::plain(cr, brush::oval(e.x - 0.03 * r, e.y + 0.08 * r, 0.02 * r, 0.02 * r), kWhite);
    // The upper lid comes last, to cover the top edge of the white. It follows h, so it drops as
    // the eye narrows: when open, its points lie 0.18, 0.23 and 0.16 radii above the centre.
    brush::line(cr,
                {{e.x - 0.15 * r, e.y - (h - 0.03) * r},
                 {e.x + 0.05 * r, e.y - (h + 0.02) * r},
                 {e.x + 0.17 * r, e.y - (h - 0.05) * r}},
                0.06 * r, f.eyes.shade(0.3));
}

void glowEye(cairo_t* cr, const Figure& f, Pt e, EyeState state) {
    const double r = f.headRadius;
    if (state == EyeState::Closed) {
        brush::line(cr, {{e.x - 0.1 * r, e.y}, {e.x + 0.1 * r, e.y}}, 0.05 * r, f.eyes.shade(0.6));
        return;
    }
    const double h = state == EyeState::Focused ? 0.05 : 0.08;
    // The halo goes under the bright core. It keeps its size when the eye focuses; the core alone
    // gets thinner.
    brush::glow(cr, e.x, e.y, 0.32 * r, f.eyes.withAlpha(0.55));
    brush::plain(cr, brush::oval(e.x, e.y, 0.11 * r, h * r), f.eyes.shade(1.5));
}

// The socket takes a dark shade of the skin, so it suits any figure, and f.eyes colours just the
// small pupil. A closed eye is a line in the socket colour with no pupil.
void hollowEye(cairo_t* cr, const Figure& f, Pt e, EyeState state) {
    const double r = f.headRadius;
    if (state == EyeState::Closed) {
        brush::line(cr, {{e.x - 0.12 * r, e.y}, {e.x, e.y + 0.03 * r}, {e.x + 0.12 * r, e.y}},
                    0.08 * r, f.skin.shade(0.45));
        return;
    }
    const double h = state == EyeState::Focused ? 0.1 : 0.15;
    brush::plain(cr, brush::oval(e.x, e.y, 0.14 * r, h * r), f.skin.shade(0.45));
    brush::plain(cr, brush::oval(e.x + 0.03 * r, e.y, 0.05 * r, 0.05 * r), f.eyes);
}

// Paints one band over both eyes. The frame starts 0.25 radii left of eye 0 and adds 0.5 to the
// distance between the eyes, so it ends 0.25 right of eye 1. This needs eye 0 to lie left of eye
// 1, and it takes the height from eye 0 alone.
void visor(cairo_t* cr, const Figure& f, EyeState state) {
    const double r = f.headRadius;
    const Pt a = f.eye(0);
    const Pt b = f.eye(1);
    // Full height of the lit strip, not half as in the eye painters above. It stays below the
    // frame's 0.28, and closing leaves a thin 0.06 strip without the glow.
    const double h = state == EyeState::Closed ? 0.06 : state == EyeState::Focused ? 0.12 : 0.18;
    brush::flat(cr,
                brush::box(a.x - 0.25 * r, a.y - 0.14 * r, b.x - a.x + 0.5 * r, 0.28 * r, 0.12 * r),
                f.eyes.shade(0.25));
    if (state != EyeState::Closed) {
        brush::glow(cr, (a.x + b.x) / 2, a.y, 0.45 * r, f.eyes.withAlpha(0.45));
    }
    brush::plain(
        cr, brush::box(a.x - 0.18 * r, a.y - h * r / 2, b.x - a.x + 0.36 * r, h * r, h * r / 2),
        f.eyes);
}

void slit(cairo_t* cr, const Figure& f, EyeState state) {
    const double r = f.headRadius;
    const Pt a = f.eye(0);
    const Pt b = f.eye(1);
    // A closed eye keeps the full 0.18 opening and merely loses its pupils. Focusing narrows the
    // opening to 0.12, whose half of 0.06 still holds a pupil 0.045 high.
    const double h = state == EyeState::Focused ? 0.12 : 0.18;
    brush::plain(cr,
                 brush::box(a.x - 0.22 * r, a.y - h * r / 2, b.x - a.x + 0.44 * r, h * r, 0.05 * r),
                 Colour::hex(0x14121A));
    if (state == EyeState::Closed) {
        return;
    }
    for (const Pt& e : {a, b}) {
        brush::plain(cr, brush::oval(e.x, e.y, 0.06 * r, 0.045 * r), f.eyes);
    }
}

void brow(cairo_t* cr, const Figure& f, Pt e, EyeState state, int which) {
    const double r = f.headRadius;
    const Colour colour = f.hair.shade(0.6);
    // Height of the brow above the eye centre, in head radii; focusing lowers it.
    const double lift = state == EyeState::Focused ? 0.17 : 0.25;
    if (state == EyeState::Focused) {
        // Frowning at the target: both brows slope down towards the nose.
        brush::line(cr,
                    {{e.x - 0.12 * r, e.y - (lift + 0.06) * r}, {e.x + 0.12 * r, e.y - lift * r}},
                    0.07 * r, colour);
    } else {
        // The opposite signs mirror the two brows, making their facing ends the higher ones. For
        // eye 0 the left end sits 0.23 radii above the eye, the middle 0.29 and the right end
        // 0.27; eye 1 swaps the two ends.
        const double tilt = which == 0 ? 0.02 : -0.02;
        brush::line(cr,
                    {{e.x - 0.11 * r, e.y - lift * r + tilt * r},
                     {e.x, e.y - (lift + 0.04) * r},
                     {e.x + 0.11 * r, e.y - lift * r - tilt * r}},
                    0.06 * r, colour);
    }
}

} // namespace

// Has to run before face(), so that the skull covers the roots of hair and ears hanging behind it.
void headBack(cairo_t* cr, const Figure& f) {
    runLayers(cr, f, f.headBack);
}

// The default head, looking towards +x: the ear therefore sits left of the centre and the nose at
// the right edge. headSquash changes the height of the skull alone, so a strongly squashed head
// needs its features checked against the new outline.
void roundFace(cairo_t* cr, const Figure& f) {
    const Pt c = f.headCentre();
    const double r = f.headRadius;
    brush::shaded(cr, brush::oval(c.x, c.y, r, r * f.headSquash), f.skin, 0.12 * r);
    if (f.ear) {
        brush::shaded(cr, brush::oval(c.x - 0.32 * r, c.y + 0.12 * r, 0.18 * r, 0.24 * r), f.skin,
                      0.06 * r);
        brush::line(cr,
                    {{c.x - 0.3 * r, c.y + 0.02 * r},
                     {c.x - 0.36 * r, c.y + 0.14 * r},
                     {c.x - 0.3 * r, c.y + 0.24 * r}},
                    0.05 * r, f.skin.shade(0.7));
    }
    if (f.nose) {
        // Centred at 0.9 with a half-width of 0.14, the nose reaches 1.04 radii and so pokes
        // slightly out of the skull.
        brush::shaded(cr, brush::oval(c.x + 0.9 * r, c.y + 0.24 * r, 0.14 * r, 0.12 * r), f.skin,
                      0.04 * r);
    }
    if (f.blush) {
        brush::plain(cr, brush::oval(c.x + 0.55 * r, c.y + 0.4 * r, 0.15 * r, 0.08 * r),
                     Colour::hex(0xFF6F7D, 0.35));
    }
}

// A figure's own face painter replaces roundFace() completely, so the ear, nose and blush flags
// then have no effect unless that painter reads them. The overFace layers run in both cases.
void face(cairo_t* cr, const Figure& f) {
    if (f.face) {
        // Keeps a transform, clip or line setting changed by the custom painter from reaching the
        // layers that follow.
        cairo_save(cr);
        f.face(cr, f);
        cairo_restore(cr);
    } else {
        roundFace(cr, f);
    }
    runLayers(cr, f, f.overFace);
}

void eyes(cairo_t* cr, const Figure& f, EyeState state) {
    if (f.eyeStyle == EyeStyle::None) {
        return;
    }
    // Visor and slit span both eyes, so they return before the per-eye loop and therefore never
    // get brows.
    if (f.eyeStyle == EyeStyle::Visor) {
        visor(cr, f, state);
        return;
    }
    if (f.eyeStyle == EyeStyle::Slit) {
        slit(cr, f, state);
        return;
    }
    for (int which = 0; which < 2; ++which) {
        const Pt e = f.eye(which);
        switch (f.eyeStyle) {
        case EyeStyle::Dots:
            dotEye(cr, f, e, state);
            break;
        case EyeStyle::Anime:
            animeEye(cr, f, e, state);
            break;
        case EyeStyle::Glow:
            glowEye(cr, f, e, state);
            break;
        case EyeStyle::Hollow:
            hollowEye(cr, f, e, state);
            break;
        // These styles have returned above, so the loop does not reach them.
        case EyeStyle::Visor:
        case EyeStyle::Slit:
        case EyeStyle::None:
            break;
        }
        if (f.brows) {
            brow(cr, f, e, state, which);
        }
    }
}

// Closed mouths are drawn inside the switch and return. An open mouth breaks out of it to the
// shared shape at the end, so Flat, Smile, Grin and Stitched look alike when open, and Fangs adds
// its teeth there.
void mouth(cairo_t* cr, const Figure& f, bool open) {
    const Pt m = f.mouthAt();
    const double r = f.headRadius;
    const Colour dark = f.mouth;
    switch (f.mouthStyle) {
    case MouthStyle::None:
        return;
    case MouthStyle::Flat:
        if (!open) {
            brush::line(cr, {{m.x - 0.12 * r, m.y}, {m.x + 0.12 * r, m.y - 0.01 * r}}, 0.06 * r,
                        dark);
            return;
        }
        break;
    case MouthStyle::Smile:
    case MouthStyle::Grin:
    case MouthStyle::Fangs:
    case MouthStyle::Stitched:
        if (!open) {
            // Half the mouth's width in head radii: at a radius of 25 a grin is 10 units wide and
            // the others 7.
            const double w = f.mouthStyle == MouthStyle::Grin ? 0.2 : 0.14;
            brush::line(cr,
                        {{m.x - w * r, m.y - 0.03 * r},
                         {m.x, m.y + 0.05 * r},
                         {m.x + w * r, m.y - 0.04 * r}},
                        0.06 * r, dark);
            if (f.mouthStyle == MouthStyle::Fangs) {
                // The fangs come after the mouth line and start just below its ends, so their
                // white lies over the stroke.
                for (const double dx : {-0.07, 0.08}) {
                    brush::plain(cr,
                                 brush::polygon({{m.x + (dx - 0.03) * r, m.y + 0.02 * r},
                                                 {m.x + (dx + 0.03) * r, m.y + 0.02 * r},
                                                 {m.x + dx * r, m.y + 0.12 * r}}),
                                 kWhite);
                }
            }
            if (f.mouthStyle == MouthStyle::Stitched) {
                for (const double dx : {-0.1, 0.0, 0.1}) {
                    brush::line(cr,
                                {{m.x + dx * r, m.y - 0.04 * r}, {m.x + dx * r, m.y + 0.07 * r}},
                                0.035 * r, dark);
                }
            }
            return;
        }
        break;
    }
    // Open: a shout as the arrow leaves.
    brush::flat(cr,
                brush::blob({{m.x - 0.15 * r, m.y - 0.04 * r},
                             {m.x + 0.15 * r, m.y - 0.05 * r},
                             {m.x + 0.1 * r, m.y + 0.12 * r},
                             {m.x - 0.08 * r, m.y + 0.13 * r}}),
                dark);
    brush::plain(cr, brush::oval(m.x, m.y + 0.08 * r, 0.07 * r, 0.04 * r), Colour::hex(0xE86A7A));
    if (f.mouthStyle == MouthStyle::Fangs) {
        // The open mouth's upper edge is higher than the closed line, so these fangs hang from
        // -0.04 instead of 0.02.
        for (const double dx : {-0.08, 0.08}) {
            brush::plain(cr,
                         brush::polygon({{m.x + (dx - 0.03) * r, m.y - 0.04 * r},
                                         {m.x + (dx + 0.03) * r, m.y - 0.04 * r},
                                         {m.x + dx * r, m.y + 0.05 * r}}),
                         kWhite);
        }
    }
}

// Belongs after the eyes and mouth, since a fringe or a moustache has to cover them.
void headFront(cairo_t* cr, const Figure& f) {
    runLayers(cr, f, f.headFront);
}

} // namespace content::parts
