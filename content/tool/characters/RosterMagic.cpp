/*
 * Builds each figure in the same steps: heroine sets the name, hair, eye colour and eye style,
 * wearing colours the clothes, and the function then overrides single fields and adds drawing
 * callbacks. The overrides have to come last, because wearing writes the sleeve along with the
 * shirt and heroine writes the eye style. Callbacks stored in the figure capture nothing and read
 * hair, skin and measures from the figure passed to them, so a field changed later still takes
 * effect. Head shapes follow headRadius or onHead; shapes on the body use fixed sizes, and some of
 * them fixed x positions too.
 */
#include "characters/Gear.h"
#include "characters/Roster.h"
#include "characters/RosterKit.h"
#include "draw/Shapes.h"

#include <cmath>

// Heroines of myth and magic: the snow maiden, the dryad, the wild girl, the mermaid, the
// cat girl, and the jackal-headed god.
namespace content {

using brush::Pt;
using gear::onHead;
using roster::c;
using roster::person;
using roster::wearing;

namespace {

// Both colours are 0xRRGGBB. The eye style is only a starting point: egipet replaces it
// afterwards.
Figure heroine(const char* name, std::uint32_t hair, std::uint32_t eyes) {
    Figure f = person(name);
    f.hair = c(hair);
    f.eyes = c(eyes);
    f.eyeStyle = EyeStyle::Anime;
    return f;
}

// Draws a leaf along the x axis from the origin and lets the context's transform place it, so base
// is the stem end and angle, in radians, is the direction of the tip. With size 10 the outline
// goes from 0 to 10, its side points lie 3.2 off the axis at the middle, and the vein runs from 1
// to 8.5.
void leaf(cairo_t* cr, Pt base, double angle, double size, const Colour& colour) {
    cairo_save(cr);
    // Moving comes before turning, so the leaf turns about its own stem; in the other order base
    // itself would be swung round the old origin. The save and restore keep both changes away from
    // whatever is drawn next.
    cairo_translate(cr, base.x, base.y);
    cairo_rotate(cr, angle);
    brush::shaded(
        cr, brush::blob({{0, 0}, {size * 0.5, -size * 0.32}, {size, 0}, {size * 0.5, size * 0.32}}),
        colour, size * 0.08);
    brush::line(cr, {{size * 0.1, 0}, {size * 0.85, 0}}, size * 0.06, colour.shade(0.7));
    cairo_restore(cr);
}

} // namespace

Figure traxes() {
    // The snow maiden: silver hair, an icy dress, a snowflake tiara; she shoots icicles.
    Figure f = heroine("traxes", 0xEAF4FF, 0x4DB6F0);
    f.build = Build::Robe;
    wearing(f, 0x8EC9EE, 0x8EC9EE, 0xDDEFFB);
    f.skin = c(0xF5E6EE);
    // Copied from the skin just set, so the two lines must stay in this order.
    f.hands = f.skin;
    f.belt = c(0xFFFFFF);
    f.bowStyle = BowStyle::Recurve;
    f.bow = c(0x9ED8F5);
    f.string = c(0xFFFFFF);
    f.behind.push_back(
        [](cairo_t* cr, const Figure& fig) { gear::cape(cr, fig, c(0xDDEFFB), false); });
    f.headBack.push_back(
        [](cairo_t* cr, const Figure& fig) { gear::longHair(cr, fig, fig.hair, 1.5); });
    f.overTorso.push_back(
        [](cairo_t* cr, const Figure& fig) { gear::collar(cr, fig, c(0xFFFFFF), true); });
    f.headFront.push_back([](cairo_t* cr, const Figure& fig) {
        const double r = fig.headRadius;
        gear::shortHair(cr, fig, fig.hair);
        const Pt flake = onHead(fig, 0.25, -0.95);
        // Each stroke passes right through the centre, so three of them, turned by 0, 60 and 120
        // degrees (the step is a third of pi), make the six arms of the flake. The white dot
        // afterwards covers the crossing.
        for (int i = 0; i < 3; ++i) {
            const double a = i * 1.0471975512;
            const double dx = std::cos(a) * 0.3 * r;
            const double dy = std::sin(a) * 0.3 * r;
            brush::limb(cr, {{flake.x - dx, flake.y - dy}, {flake.x + dx, flake.y + dy}}, 0.07 * r,
                        c(0xBDE8FF));
        }
        brush::flat(cr, brush::oval(flake.x, flake.y, 0.09 * r, 0.09 * r), c(0xFFFFFF));
    });
    f.arrow.style = ArrowStyle::Icicle;
    f.arrow.head = c(0xBDE8FF);
    return f;
}

Figure driada() {
    // The dryad: green skin, hair of leaves with a flower, a dress of leaves.
    Figure f = heroine("driada", 0x4E9A3A, 0x8B5A2B);
    f.build = Build::Robe;
    f.raggedHem = true;
    wearing(f, 0x5FA347, 0x5FA347, 0x7A5432);
    f.skin = c(0xB8D98A);
    f.hands = f.skin;
    f.bow = c(0x7A5432);
    f.headBack.push_back(
        [](cairo_t* cr, const Figure& fig) { gear::longHair(cr, fig, fig.hair, 1.3); });
    f.headFront.push_back([](cairo_t* cr, const Figure& fig) {
        const double r = fig.headRadius;
        gear::shortHair(cr, fig, fig.hair);
        // The angles run from 3.5 to 6.0 in steps of 0.5, which is the upper half of the head
        // since y grows downwards. Each leaf is rooted 0.85 from the centre and turned by the same
        // angle, so it points outwards: the first sits at about (-0.80, -0.30) and the last at
        // about (0.82, -0.24).
        for (int i = 0; i < 6; ++i) {
            const double a = 3.5 + i * 0.5;
            leaf(cr, onHead(fig, 0.85 * std::cos(a), 0.85 * std::sin(a)), a, 0.5 * r,
                 i % 2 == 0 ? c(0x6FBF4A) : c(0x3E8A30));
        }
        const Pt flower = onHead(fig, 0.55, -0.75);
        // The step is a fifth of a full turn, so the five petals are evenly spaced; the yellow
        // centre is drawn after them to cover the place where they meet.
        for (int i = 0; i < 5; ++i) {
            const double a = i * 1.2566;
            brush::flat(cr,
                        brush::oval(flower.x + std::cos(a) * 0.13 * r,
                                    flower.y + std::sin(a) * 0.13 * r, 0.1 * r, 0.1 * r),
                        c(0xFF8FC7));
        }
        brush::plain(cr, brush::oval(flower.x, flower.y, 0.07 * r, 0.07 * r), c(0xFFE07A));
    });
    f.overTorso.push_back([](cairo_t* cr, const Figure& fig) {
        // The stems sit at -12, -5, 2 and 9 from the middle of the torso. The angles alternate
        // between 1.4 and 1.7, either side of a quarter turn, so the leaves hang down and lean a
        // little to each side in turn.
        for (int i = 0; i < 4; ++i) {
            leaf(cr, {fig.torsoX() - 12 + i * 7.0, fig.shoulderY() + 4}, 1.4 + (i % 2) * 0.3, 7,
                 c(0x3E8A30));
        }
    });
    // The base (2, 3) is not worked out from the figure, so it counts from whatever origin the
    // context has when this callback runs.
    f.overArm.push_back([](cairo_t* cr, const Figure&) { leaf(cr, {2, 3}, 0.6, 6, c(0x6FBF4A)); });
    f.arrow.style = ArrowStyle::Leaf;
    f.arrow.shaft = c(0x7A5432);
    f.arrow.fletch = c(0x6FBF4A);
    return f;
}

Figure mononoke() {
    // The wild girl of the forest: white fur cape and headband, red marks on her cheeks.
    Figure f = heroine("mononoke", 0x3A2A20, 0x6B4423);
    wearing(f, 0xD9CBA7, 0x8A6A4A, 0x6B4A2B);
    f.belt = c(0x5A3D2B);
    f.behind.push_back(
        [](cairo_t* cr, const Figure& fig) { gear::cape(cr, fig, c(0xF0F0EA), true); });
    f.overTorso.push_back(
        [](cairo_t* cr, const Figure& fig) { gear::collar(cr, fig, c(0xF0F0EA), true); });
    f.overFace.push_back([](cairo_t* cr, const Figure& fig) {
        const double r = fig.headRadius;
        // The cheek marks are placed at 0.58 and 0.05, not evenly about zero, because the face is
        // turned to the right. They point downwards, while the mark on the brow points up.
        for (const Pt& mark : {onHead(fig, 0.58, 0.38), onHead(fig, 0.05, 0.36)}) {
            brush::plain(cr,
                         brush::polygon({{mark.x - 0.12 * r, mark.y - 0.08 * r},
                                         {mark.x + 0.12 * r, mark.y - 0.08 * r},
                                         {mark.x, mark.y + 0.14 * r}}),
                         c(0xD8352E));
        }
        const Pt brow = onHead(fig, 0.38, -0.35);
        brush::plain(cr,
                     brush::polygon({{brow.x - 0.08 * r, brow.y},
                                     {brow.x + 0.08 * r, brow.y},
                                     {brow.x, brow.y - 0.16 * r}}),
                     c(0xD8352E));
    });
    f.headFront.push_back([](cairo_t* cr, const Figure& fig) {
        const double r = fig.headRadius;
        gear::spikyHair(cr, fig, fig.hair, 4);
        // The headband follows the hair so that it lies across it; drawn earlier, the spikes would
        // hide it.
        brush::limb(cr, onHead(fig, {{-1.0, -0.55}, {0.0, -0.78}, {0.98, -0.48}}), 0.22 * r,
                    c(0xF0F0EA));
        const Pt ring = onHead(fig, -0.32, 0.45);
        brush::line(cr, {{ring.x, ring.y}, {ring.x, ring.y + 0.2 * r}}, 0.05 * r, c(0x3A2A20));
        brush::flat(cr, brush::oval(ring.x, ring.y + 0.28 * r, 0.08 * r, 0.08 * r), c(0x4FB3A8));
    });
    f.arrow.head = c(0x7A7F88);
    f.arrow.fletch = c(0xF0F0EA);
    return f;
}

Figure sirena() {
    // The mermaid: a teal tail, shell top, long violet hair with a starfish.
    Figure f = heroine("sirena", 0x8E5BC9, 0x2FA8A0);
    f.build = Build::Mermaid;
    // The shirt gets a skin tone so that the torso looks bare and the shells stand out as the top.
    // The sleeve is then set from the skin itself, which has to happen after this call.
    wearing(f, 0xF2C49B, 0x2FA8A0, 0x6DD6C8);
    f.sleeve = f.skin;
    f.bow = c(0xE8D5B0);
    f.overTorso.push_back([](cairo_t* cr, const Figure& fig) {
        const double x = fig.torsoX();
        const double y = fig.shoulderY() + 10;
        // Each shell reaches 5 units either side of its centre, so the first covers x - 11 to x -
        // 1 and the second x - 1 to x + 9: they just touch. Changing one offset opens a gap or
        // makes them overlap.
        for (const double dx : {-6.0, 4.0}) {
            brush::shaded(
                cr,
                brush::blob(
                    {{x + dx - 5, y + 2}, {x + dx, y - 4}, {x + dx + 5, y + 2}, {x + dx, y + 4}}),
                c(0xF7A8C0), 0.8);
            brush::line(cr, {{x + dx, y - 3}, {x + dx, y + 3}}, 0.6, c(0xD9708F));
        }
        // The jagged band lies just below the hip, over the line where the bare torso meets the
        // tail.
        brush::shaded(cr, gear::jagged(x, fig.hipY() + 3, fig.torsoWidth * 0.48, 3, 8, 1.5),
                      c(0x6DD6C8), 0.8);
    });
    f.headBack.push_back(
        [](cairo_t* cr, const Figure& fig) { gear::longHair(cr, fig, fig.hair, 1.7); });
    f.headFront.push_back([](cairo_t* cr, const Figure& fig) {
        const double r = fig.headRadius;
        gear::shortHair(cr, fig, fig.hair);
        const Pt star = onHead(fig, -0.3, -0.75);
        cairo_save(cr);
        // Clears any path left on the context so that it cannot become part of the star. The save
        // above would not do this, since cairo does not keep the current path in its saved state.
        cairo_new_path(cr);
        brush::shaded(
            cr,
            [=](cairo_t* ctx) { shapes::star(ctx, star.x, star.y, 0.28 * r, 0.13 * r, 5, 0.3); },
            c(0xFF9F43), 0.04 * r);
        cairo_restore(cr);
    });
    f.arrow.shaft = c(0xE8D5B0);
    f.arrow.head = c(0xFF8A7A);
    f.arrow.fletch = c(0x6DD6C8);
    return f;
}

Figure animekawaii() {
    // The cat girl: pink twin tails, cat ears and tail, a sailor uniform; she shoots hearts.
    Figure f = heroine("animekawaii", 0xFF8FC7, 0x8A4FD8);
    wearing(f, 0xF7F7FA, 0xF2C49B, 0x3A2A3A);
    // The callbacks below read this radius when they paint, so the tails and ties grow with the
    // head.
    f.headRadius = 27;
    f.behind.push_back([](cairo_t* cr, const Figure& fig) {
        // Only the root of the tail follows the torso and hip; the other three points are fixed,
        // so moving the body changes the tail's first bend.
        brush::limb(cr, {{fig.torsoX() - 8, fig.hipY() - 2}, {-30, -22}, {-34, -36}, {-30, -44}},
                    3.2, fig.hair);
    });
    f.overLegs.push_back([](cairo_t* cr, const Figure& fig) {
        const double top = fig.hipY() - 2;
        // The skirt is 26 wide at the waist and 34 at the hem, flaring by 4 on each side. Its x
        // positions are fixed, and only its height follows the hip.
        brush::shaded(cr, brush::rounded({{-24, top}, {2, top}, {6, top + 11}, {-28, top + 11}}, 2),
                      c(0x2E3F7A), 1.0);
        // The pleats are 5.5 apart at the top and 6.5 at the bottom, so they fan out with the
        // skirt: the first goes from -18.5 to -19.5, the last from -2 to 0. They stop short of the
        // waist and the hem.
        for (int i = 1; i < 5; ++i) {
            brush::line(cr, {{-24 + i * 5.5, top + 2}, {-26 + i * 6.5, top + 10}}, 0.5,
                        c(0x1E2A58));
        }
    });
    f.overTorso.push_back([](cairo_t* cr, const Figure& fig) {
        const double x = fig.torsoX();
        const double top = fig.shoulderY();
        brush::shaded(
            cr,
            brush::polygon(
                {{x - 13, top + 2}, {x + 13, top + 2}, {x + 2, top + 12}, {x - 2, top + 12}}),
            c(0x2E3F7A), 0.8);
        // The bow narrows to one unit at its middle, between top + 11 and top + 12, right on the
        // lower tip of the collar. It is drawn second so that it covers that tip.
        brush::shaded(cr,
                      brush::blob({{x, top + 11},
                                   {x - 5, top + 8},
                                   {x - 5, top + 15},
                                   {x, top + 12},
                                   {x + 5, top + 15},
                                   {x + 5, top + 8}}),
                      c(0xE23B5A), 0.6);
    });
    f.headBack.push_back([](cairo_t* cr, const Figure& fig) {
        const double r = fig.headRadius;
        gear::ears(cr, fig, fig.hair, c(0xFFD1E6), 0.6, 0.55, 0.05);
        // Both tails use the same outline, shifted and not mirrored, so both sweep backwards:
        // their furthest points are at -1.85 and -0.3.
        for (const double side : {-1.0, 0.55}) {
            brush::shaded(cr,
                          brush::blob(onHead(fig, {{side - 0.1, -0.55},
                                                   {side - 0.75, -0.2},
                                                   {side - 0.85, 0.9},
                                                   {side - 0.5, 1.55},
                                                   {side - 0.25, 0.7},
                                                   {side + 0.1, -0.1}})),
                          fig.hair, 0.08 * r);
        }
    });
    f.headFront.push_back([](cairo_t* cr, const Figure& fig) {
        gear::shortHair(cr, fig, fig.hair);
        // The ties are at -0.55, the height of the topmost point of the tails, and so mark where
        // the hair is gathered. Move them along with the tails in the headBack callback.
        for (const double u : {-0.75, 0.7}) {
            const Pt tie = onHead(fig, u, -0.55);
            brush::flat(cr, brush::oval(tie.x, tie.y, 0.1 * fig.headRadius, 0.1 * fig.headRadius),
                        c(0xE23B5A));
        }
    });
    f.arrow.style = ArrowStyle::Heart;
    f.arrow.head = c(0xFF5C9A);
    f.arrow.fletch = c(0xFF8FC7);
    f.arrow.shaft = c(0xF7F7FA);
    return f;
}

Figure egipet() {
    // The jackal-headed god: black head with golden eyes, striped headdress, gold collar,
    // white kilt; golden arrows.
    Figure f = heroine("egipet", 0x2B4FA8, 0xFFD34D);
    wearing(f, 0xB07A4A, 0xB07A4A, 0xE8B83A);
    // Here the skin colour is meant for the black head, so the hands need the brown of the body
    // set separately.
    f.skin = c(0x2A2A33);
    f.hands = c(0xB07A4A);
    f.sleeve = c(0xB07A4A);
    f.eyeStyle = EyeStyle::Glow;
    // The jackal's face brings its own nose and ears, so the human parts are switched off.
    f.nose = f.ear = f.blush = f.brows = false;
    f.mouthStyle = MouthStyle::None;
    f.eyeBackX = -0.02;
    f.eyeFrontX = 0.4;
    f.eyeY = -0.18;
    f.bow = c(0xE8B83A);
    f.headBack.push_back([](cairo_t* cr, const Figure& fig) {
        const double r = fig.headRadius;
        // The striped headdress falling behind the ears.
        brush::shaded(
            cr,
            brush::blob(onHead(
                fig, {{-0.2, -0.7}, {-0.98, -0.4}, {-1.02, 0.9}, {-0.5, 1.05}, {-0.1, 0.3}})),
            c(0xE8B83A), 0.08 * r);
        // The stripes take their blue from fig.hair, so changing the hair colour recolours the
        // headdress, but not the collar or the fletching, which have the blue written out.
        for (int i = 0; i < 4; ++i) {
            brush::line(cr,
                        onHead(fig, {{-0.98 + i * 0.02, -0.15 + i * 0.28}, {-0.3, -0.2 + i * 0.3}}),
                        0.1 * r, fig.hair);
        }
        // The far ear, at -0.45, comes first and takes a different shade; the near one then
        // overlaps it. Each gold lining is drawn straight after its own ear, so the near ear can
        // cover the far lining too. The linings stop at -1.35, short of the ear tips at -1.6.
        for (const double u : {-0.45, 0.05}) {
            gear::horn(cr, onHead(fig, u, -0.6), onHead(fig, u - 0.15, -1.6), 0.42 * r, 0,
                       u < 0 ? fig.skin.shade(0.85) : fig.skin);
            brush::plain(cr,
                         brush::polygon(onHead(
                             fig, {{u - 0.08, -0.75}, {u - 0.14, -1.35}, {u + 0.08, -0.78}})),
                         c(0xE8B83A));
        }
    });
    f.face = [](cairo_t* cr, const Figure& fig) {
        const double r = fig.headRadius;
        brush::shaded(cr,
                      brush::blob(onHead(fig, {{-0.75, 0.2},
                                               {-0.7, -0.6},
                                               {0.0, -0.85},
                                               {0.6, -0.55},
                                               {1.45, 0.1},
                                               {1.5, 0.35},
                                               {0.8, 0.55},
                                               {0.2, 0.9},
                                               {-0.5, 0.75}})),
                      fig.skin, 0.12 * r);
        // The nose sits just inside the tip of the muzzle, which reaches 1.5, and has to be
        // painted after the head shape or it would be covered.
        const Pt nose = onHead(fig, 1.45, 0.18);
        brush::plain(cr, brush::oval(nose.x, nose.y, 0.1 * r, 0.08 * r), c(0x121218));
        brush::line(cr, onHead(fig, {{0.6, -0.16}, {0.9, -0.12}}), 0.05 * r, c(0xE8B83A));
    };
    f.overTorso.push_back([](cairo_t* cr, const Figure& fig) {
        const double x = fig.torsoX();
        const double y = fig.shoulderY() + 4;
        // Counts down because each ring is a filled oval and only its rim should stay visible: the
        // largest goes first and each smaller one covers its middle. Counting up, the last and
        // largest would hide the others. From the outside in the colours are blue, gold, blue,
        // gold.
        for (int i = 3; i >= 0; --i) {
            const Colour ring = i % 2 == 0 ? c(0xE8B83A) : c(0x2B4FA8);
            brush::shaded(cr, brush::oval(x, y, fig.torsoWidth * 0.36 + i * 1.6, 3 + i * 2.0), ring,
                          0.5);
        }
    });
    f.overLegs.push_back([](cairo_t* cr, const Figure& fig) {
        const double top = fig.hipY() - 3;
        brush::shaded(cr, brush::rounded({{-24, top}, {2, top}, {5, top + 12}, {-27, top + 12}}, 2),
                      c(0xF4F1E6), 1.0);
        brush::shaded(cr, brush::polygon({{-13, top}, {-7, top}, {-8, top + 13}, {-12, top + 13}}),
                      c(0xE8B83A), 0.5);
        // The belt comes last to hide the upper edges of the kilt and the gold panel. It runs from
        // -25 to 3, one unit beyond the kilt's waist on either side.
        brush::shaded(cr, brush::box(-25, top - 1, 28, 3.5, 1), c(0xE8B83A), 0.5);
    });
    f.arrow.style = ArrowStyle::Gold;
    f.arrow.shaft = c(0xE8B83A);
    f.arrow.head = c(0xF7D26A);
    f.arrow.fletch = c(0x2B4FA8);
    return f;
}

} // namespace content
