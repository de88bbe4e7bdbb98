/*
 * Paints the lower body and the torso of a figure, choosing the shapes by its build. The ground is
 * at y = 0 and the body rises into negative y, so the hip and shoulder heights are negative
 * numbers. After the built-in shapes, legs and torso each run the figure's own extra layers, which
 * therefore land on top. Far-side limbs are painted first and in darker shades, so the near side
 * overlaps them. The Figure is only read; all output goes to the cairo context.
 */
#include "characters/FigureParts.h"

namespace content::parts {

using brush::Pt;

namespace {

// Draws a shoe around the ankle position x, with the toe reaching further towards positive x than
// the heel does the other way. A colour with no alpha means no shoe at all, not even an outline.
void shoe(cairo_t* cr, double x, const Colour& colour) {
    if (colour.a <= 0) {
        return;
    }
    brush::shaded(
        cr,
        brush::blob(
            {{x - 5, -0.6}, {x - 4.5, -5.2}, {x + 1.5, -5.5}, {x + 6.5, -2.6}, {x + 6.2, -0.4}}),
        colour, 1.0);
}

void humanLegs(cairo_t* cr, const Figure& f) {
    // Three units below the hip line is still one unit above the shirt's lower edge at hipY + 4,
    // so legs and shirt overlap without a gap.
    const double hip = f.hipY() + 3;
    brush::limb(cr, {{-15, hip}, {-16, -4}}, 8.5, f.pants.shade(0.82));
    shoe(cr, -16, f.shoes.shade(0.85));
    brush::limb(cr, {{-5, hip}, {-3, -4}}, 8.5, f.pants);
    shoe(cr, -2.5, f.shoes);
}

void robotLegs(cairo_t* cr, const Figure& f) {
    const double hip = f.hipY() + 3;
    for (const double x : {-16.0, -4.0}) {
        // The leg at -16 is the far one and gets the darker metal; the one at -4 keeps the full
        // colour.
        const Colour metal = x < -10 ? f.pants.shade(0.82) : f.pants;
        // The height -hip - 4 makes the leg end at y = -4: with hip at -20 it is 16 tall. The foot
        // starts at -5.5 and covers the joint.
        brush::shaded(cr, brush::box(x - 3, hip, 6, -hip - 4, 2), metal, 1.0);
        brush::shaded(cr, brush::oval(x, hip / 2 - 1, 3.6, 3.6), metal.shade(1.2), 0.8);
        brush::shaded(cr, brush::box(x - 5, -5.5, 11, 5.5, 2), f.shoes, 1.0);
    }
}

// The figure's colours are reused here: pants for the coat, hair for the tail and shoes for the
// hooves. The barrel is painted between the two pairs of legs, hiding the tops of the far pair
// while the near pair lies over it.
void centaurBody(cairo_t* cr, const Figure& f) {
    const Colour coat = f.pants;
    // Tail, far legs, barrel, near legs: a small horse body carrying the rider's torso.
    brush::limb(cr, {{-48, -30}, {-56, -22}, {-55, -10}}, 6, f.hair);
    for (const double x : {-44.0, -10.0}) {
        brush::limb(cr, {{x, -20}, {x - 1, -10}, {x, -3}}, 6, coat.shade(0.8));
        brush::shaded(cr, brush::box(x - 3.5, -4, 7, 4, 1.5), f.shoes.shade(0.85), 0.8);
    }
    brush::shaded(
        cr,
        brush::blob(
            {{-50, -30}, {-36, -36}, {-12, -36}, {0, -28}, {-4, -16}, {-24, -14}, {-46, -16}}),
        coat, 2.5);
    for (const double x : {-38.0, -3.0}) {
        brush::limb(cr, {{x, -20}, {x + 1, -10}, {x, -3}}, 6.5, coat);
        brush::shaded(cr, brush::box(x - 3.5, -4, 7, 4, 1.5), f.shoes, 0.8);
    }
}

void mermaidTail(cairo_t* cr, const Figure& f) {
    const double hip = f.hipY() + 4;
    brush::shaded(
        cr, brush::blob({{-20, hip}, {-1, hip}, {2, -8}, {12, -4}, {10, -1}, {-8, -1}, {-22, -6}}),
        f.pants, 2.0);
    // Scale arcs and the tail fin lying on the ground.
    for (int row = 0; row < 3; ++row) {
        const double y = hip + 4 + row * 4.5;
        for (int i = 0; i < 3; ++i) {
            const double x = -16 + i * 6 + row;
            brush::line(cr, {{x - 2.2, y}, {x, y + 1.6}, {x + 2.2, y}}, 0.6, f.pants.shade(0.7));
        }
    }
    brush::shaded(cr, brush::blob({{8, -4}, {17, -11}, {20, -7}, {16, -2}, {22, 1}, {12, 0}}),
                  f.shoes, 1.2);
}

void penguinFeet(cairo_t* cr, const Figure& f) {
    brush::shaded(cr, brush::oval(-16, -1.8, 6, 2.6), f.shoes.shade(0.85), 0.8);
    brush::shaded(cr, brush::oval(-3, -1.8, 6.5, 2.6), f.shoes, 0.8);
}

// Both the painted shirt and the public torsoOutline use this path, so whatever is fitted to that
// outline follows the shirt when the shape changes here.
brush::Path shirtOutline(const Figure& f) {
    const double x = f.torsoX();
    const double w = f.torsoWidth;
    const double top = f.shoulderY();
    const double bottom = f.hipY() + 4;
    return brush::rounded({{x - w / 2, top + 2},
                           {x + w / 2, top + 2},
                           {x + w * 0.46, bottom},
                           {x - w * 0.48, bottom}},
                          8);
}

void shirtTorso(cairo_t* cr, const Figure& f) {
    const double x = f.torsoX();
    const double w = f.torsoWidth;
    const double bottom = f.hipY() + 4;
    brush::shaded(cr, shirtOutline(f), f.shirt, 2.5);
    // A belt without alpha is skipped. Otherwise it runs from 5.5 to 1 unit above the shirt's
    // lower edge, leaving a narrow strip of shirt below.
    if (f.belt.a > 0) {
        brush::shaded(cr, brush::box(x - w * 0.48, bottom - 5.5, w * 0.95, 4.5, 1.5), f.belt, 0.8);
    }
}

// The hem flares to about one and a half times the torso width and ends just above the ground, its
// points alternating in height for a wavy edge. The belt is placed from the hip because the lower
// edge is far below the waist.
void robeTorso(cairo_t* cr, const Figure& f) {
    const double x = f.torsoX();
    const double w = f.torsoWidth;
    const double top = f.shoulderY();
    brush::shaded(cr,
                  brush::rounded({{x - w / 2 + 1, top + 2},
                                  {x + w / 2 - 1, top + 2},
                                  {x + w * 0.74, -2.5},
                                  {x + w * 0.2, -1},
                                  {x - w * 0.25, -2.5},
                                  {x - w * 0.78, -1.5}},
                                 7),
                  f.shirt, 3.0);
    if (f.belt.a > 0) {
        brush::shaded(cr, brush::box(x - w * 0.5, f.hipY() - 3, w, 4, 1.5), f.belt, 0.8);
    }
}

// The body has a fixed height, from -48 to 0, and takes only its x position from the figure's
// proportions. No belt is drawn for this build.
void penguinTorso(cairo_t* cr, const Figure& f) {
    const double x = f.torsoX();
    brush::shaded(cr, brush::oval(x, -24, 17, 24), f.shirt, 3.0);
    brush::shaded(cr, brush::oval(x + 5, -21, 10, 18), f.skin.shade(1.0), 1.5);
}

void robotTorso(cairo_t* cr, const Figure& f) {
    const double x = f.torsoX();
    const double w = f.torsoWidth;
    const double top = f.shoulderY();
    const double bottom = f.hipY() + 4;
    brush::shaded(cr, brush::box(x - w / 2, top + 1, w, bottom - top - 1, 4), f.shirt, 2.5);
    brush::shaded(cr, brush::box(x - w * 0.3, top + 7, w * 0.6, 11, 2), f.shirt.shade(0.7), 1.0);
    // One lamp takes the figure's eye colour; the other is a fixed yellow.
    brush::plain(cr, brush::oval(x - 3, top + 12.5, 2, 2), f.eyes);
    brush::plain(cr, brush::oval(x + 3, top + 12.5, 2, 2), Colour::hex(0xFFD34D));
}

} // namespace

// Runs the layers in list order, later ones on top. The save and restore around each keep its
// transform, clip and colour from leaking into the next.
void runLayers(cairo_t* cr, const Figure& f, const std::vector<Layer>& layers) {
    for (const auto& layer : layers) {
        cairo_save(cr);
        layer(cr, f);
        cairo_restore(cr);
    }
}

brush::Path torsoOutline(const Figure& f) {
    return shirtOutline(f);
}

void behind(cairo_t* cr, const Figure& f) {
    runLayers(cr, f, f.behind);
}

void overHead(cairo_t* cr, const Figure& f) {
    runLayers(cr, f, f.overHead);
}

void legs(cairo_t* cr, const Figure& f) {
    switch (f.build) {
    case Build::Humanoid:
        humanLegs(cr, f);
        break;
    // The robe reaches almost to the ground, so only the shoes are needed.
    case Build::Robe:
        shoe(cr, -16, f.shoes.shade(0.85));
        shoe(cr, -2.5, f.shoes);
        break;
    case Build::Centaur:
        centaurBody(cr, f);
        break;
    case Build::Mermaid:
        mermaidTail(cr, f);
        break;
    case Build::Penguin:
        penguinFeet(cr, f);
        break;
    case Build::Robot:
        robotLegs(cr, f);
        break;
    }
    // Runs for every build, so extras also appear on tails, hooves and flippers.
    runLayers(cr, f, f.overLegs);
}

void torso(cairo_t* cr, const Figure& f) {
    switch (f.build) {
    case Build::Robe:
        robeTorso(cr, f);
        break;
    case Build::Penguin:
        penguinTorso(cr, f);
        break;
    case Build::Robot:
        robotTorso(cr, f);
        break;
    // Centaur and mermaid differ from the humanoid only below the waist.
    case Build::Humanoid:
    case Build::Centaur:
    case Build::Mermaid:
        shirtTorso(cr, f);
        break;
    }
    runLayers(cr, f, f.overTorso);
}

} // namespace content::parts
