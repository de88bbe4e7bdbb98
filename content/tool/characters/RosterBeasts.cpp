/*
 * Describes the beasts as data plus drawing callbacks. Each builder starts from a figure coloured
 * all over in its fur, overrides proportions, colours and styles, and adds callbacks to the layer
 * lists, which run later, when the figure is painted. The callbacks capture nothing and measure
 * from the Figure they are given, so they also work on an altered copy. Head layers place things
 * with onHead() in head radii; the layers behind the body and over the torso use body units with y
 * growing downwards.
 */
#include "characters/FigureParts.h"
#include "characters/Gear.h"
#include "characters/Roster.h"
#include "characters/RosterKit.h"

// Beasts that shoot: the centaur, the bunny, the little dragon, the fox and the two penguins.
namespace content {

using brush::Pt;
using gear::onHead;
using roster::c;
using roster::person;

namespace {

// Copies the fur colour into skin, hands and clothes, so a beast looks bare until its builder sets
// clothes. These are copies: changing skin afterwards does not recolour the hands or sleeves, so
// set those too.
Figure beast(const char* name, std::uint32_t fur) {
    Figure f = person(name);
    f.skin = c(fur);
    f.hands = f.skin;
    f.sleeve = f.skin;
    f.shirt = f.skin;
    f.pants = f.skin;
    f.shoes = f.skin.shade(0.8);
    return f;
}

/// A snouted animal head: a round skull drawn out into a muzzle towards +x.
void snoutHead(cairo_t* cr, const Figure& f, double snout, const Colour& muzzle) {
    const double r = f.headRadius;
    // The outline runs clockwise from the back of the skull. The three front points move with
    // snout while the rest stay put, so a snout of 0.4 puts the tip at 1.4 radii and leaves the
    // back of the head round.
    brush::shaded(cr,
                  brush::blob(onHead(f, {{-0.95, 0.1},
                                         {-0.75, -0.72},
                                         {0.0, -0.98},
                                         {0.7, -0.6},
                                         {0.9 + snout * 0.5, 0.0},
                                         {1.0 + snout, 0.32},
                                         {0.85 + snout, 0.62},
                                         {0.4, 0.8},
                                         {-0.4, 0.9}})),
                  f.skin, 0.12 * r);
    // A fully transparent muzzle colour means no patch.
    if (muzzle.a > 0) {
        brush::plain(cr,
                     brush::blob(onHead(f, {{0.3, 0.3},
                                            {0.9 + snout * 0.7, 0.3},
                                            {0.85 + snout, 0.6},
                                            {0.4, 0.78},
                                            {0.1, 0.6}})),
                     muzzle);
    }
    // Follows the snout and stays just inside its tip: for 0.4 the nose is centred at 1.35 against
    // the tip's 1.4. Being last, it covers the muzzle patch.
    const Pt nose = onHead(f, 0.95 + snout, 0.3);
    brush::flat(cr, brush::oval(nose.x, nose.y, 0.12 * r, 0.1 * r), c(0x2A2226));
}

} // namespace

Figure centaur() {
    // The centaur: a chestnut horse body, a bearded northman on top with a leather strap.
    Figure f = beast("centaur", 0xE8B48A);
    f.build = Build::Centaur;
    f.legLength = 24;
    f.torsoHeight = 24;
    f.torsoWidth = 27;
    f.pants = c(0x9A5E33);
    f.shoes = c(0x3A2A20);
    f.hair = c(0x6B4423);
    f.mouthStyle = MouthStyle::Flat;
    // The strap runs slantwise from the rear shoulder to the front hip. Its ends follow
    // shoulderY() and hipY(), so it still fits if the torso height changes.
    f.overTorso.push_back([](cairo_t* cr, const Figure& fig) {
        const double x = fig.torsoX();
        brush::limb(cr, {{x - 11, fig.shoulderY() + 4}, {x + 10, fig.hipY() + 1}}, 2.6,
                    c(0x6B4423));
        brush::line(cr, {{x - 3, fig.shoulderY() + 12}, {x + 1, fig.shoulderY() + 11}}, 0.7,
                    c(0xB07A55));
    });
    f.headBack.push_back(
        [](cairo_t* cr, const Figure& fig) { gear::longHair(cr, fig, fig.hair, 0.9); });
    // These layers run at the end of parts::face(), so the beard covers the skin, while a mouth
    // painted after the face stays visible on it.
    f.overFace.push_back([](cairo_t* cr, const Figure& fig) {
        gear::beard(cr, fig, c(0xC08A4A));
        // The small band is centred on this point: it starts 0.12 radii to the left and is 0.24
        // wide.
        const Pt tip = onHead(fig, 0.4, 1.1);
        brush::flat(cr,
                    brush::box(tip.x - 0.12 * fig.headRadius, tip.y, 0.24 * fig.headRadius,
                               0.12 * fig.headRadius, 0.04 * fig.headRadius),
                    c(0x6B4423));
    });
    // The order matters: the headband comes last so that it lies across the fringe.
    f.headFront.push_back([](cairo_t* cr, const Figure& fig) {
        gear::shortHair(cr, fig, fig.hair);
        gear::moustache(cr, fig, c(0xC08A4A));
        brush::limb(cr, onHead(fig, {{-1.0, -0.4}, {0.0, -0.62}, {0.98, -0.35}}),
                    0.12 * fig.headRadius, c(0x6B4423));
    });
    f.arrow.fletch = c(0x8A6A4A);
    return f;
}

Figure zayats() {
    // The bunny: long ears, buck teeth, blue dungarees, a cotton tail; he shoots carrots.
    Figure f = beast("zayats", 0xF4F0F2);
    f.headRadius = 25;
    f.pants = c(0x4E7FC4);
    f.shoes = c(0xE6DEE2);
    f.hair = c(0x9A8F96);
    // Switches off the round face's own ear and nose; the long ears and the pink nose come from
    // the layers below.
    f.nose = f.ear = false;
    // The tail is centred on the rear edge of the torso, so the body hides its front half and a
    // wider torso pushes it outwards.
    f.behind.push_back([](cairo_t* cr, const Figure& fig) {
        brush::shaded(cr,
                      gear::jagged(fig.torsoX() - fig.torsoWidth / 2, fig.hipY() - 2, 5, 5, 7, 1.2),
                      fig.skin, 0.8);
    });
    f.headBack.push_back([](cairo_t* cr, const Figure& fig) {
        // An ear height of 1.55 head radii is 38.75 units at this figure's radius of 25.
        gear::ears(cr, fig, fig.skin, c(0xF7B6C8), 1.55, 0.45, 0.3);
    });
    f.overFace.push_back([](cairo_t* cr, const Figure& fig) {
        const double r = fig.headRadius;
        const Pt nose = onHead(fig, 0.88, 0.2);
        brush::flat(cr,
                    brush::blob({{nose.x - 0.12 * r, nose.y - 0.06 * r},
                                 {nose.x + 0.12 * r, nose.y - 0.06 * r},
                                 {nose.x, nose.y + 0.1 * r}}),
                    c(0xF28AA5));
        // Two whiskers spread backwards from the nose: the first ends 0.05 radii above the nose's
        // centre, the second 0.1 below it.
        for (int i = 0; i < 2; ++i) {
            brush::line(cr,
                        {{nose.x - 0.1 * r, nose.y + 0.08 * r * i},
                         {nose.x - 0.55 * r, nose.y - 0.05 * r + 0.15 * r * i}},
                        0.03 * r, fig.hair);
        }
    });
    // The teeth are a front layer because they overlap the mouth and must be painted after it. One
    // white box serves for both, split by the line down its middle.
    f.headFront.push_back([](cairo_t* cr, const Figure& fig) {
        const double r = fig.headRadius;
        const Pt m = fig.mouthAt();
        brush::flat(cr, brush::box(m.x - 0.12 * r, m.y + 0.02 * r, 0.24 * r, 0.2 * r, 0.04 * r),
                    c(0xFFFFFF));
        brush::line(cr, {{m.x, m.y + 0.03 * r}, {m.x, m.y + 0.2 * r}}, 0.03 * r, c(0xB0A8AC));
    });
    f.overTorso.push_back([](cairo_t* cr, const Figure& fig) {
        const double x = fig.torsoX();
        const double top = fig.shoulderY();
        // The bib starts 12 below the shoulder and ends at hipY() + 4, since the height subtracts
        // 8. The overlap with the trousers hides the seam at the waist.
        brush::shaded(cr, brush::box(x - 10, top + 12, 20, fig.hipY() - top - 8, 3), fig.pants,
                      1.0);
        brush::line(cr, {{x - 8, top + 12}, {x - 9, top + 2}}, 2.2, fig.pants);
        brush::line(cr, {{x + 8, top + 12}, {x + 8, top + 2}}, 2.2, fig.pants);
        // The buttons come after the straps so that they cover the joins with the bib.
        brush::flat(cr, brush::oval(x - 7, top + 13, 1.4, 1.4), c(0xF2C230));
        brush::flat(cr, brush::oval(x + 7, top + 13, 1.4, 1.4), c(0xF2C230));
    });
    f.arrow.style = ArrowStyle::Carrot;
    f.arrow.head = c(0xF28A2E);
    f.arrow.fletch = c(0x5FB547);
    return f;
}

Figure dragon() {
    // The little dragon: red scales, yellow belly, horns, wings and tail; fire arrows.
    Figure f = beast("dragon", 0xE0553D);
    f.hair = c(0xA8302A);
    f.ear = f.nose = f.blush = false;
    f.mouthStyle = MouthStyle::Fangs;
    f.mouth = c(0x5A1A16);
    // Moves the eyes back and up from the muzzle, and the mouth forward onto it. These values
    // belong with the snout of 0.4 used in the face below; a different snout length calls for a
    // new mouthX.
    f.eyeBackX = 0.0;
    f.eyeFrontX = 0.42;
    f.eyeY = -0.2;
    f.mouthX = 0.95;
    f.mouthY = 0.55;
    f.behind.push_back([](cairo_t* cr, const Figure& fig) {
        const double x = fig.torsoX();
        const double top = fig.shoulderY();
        // Tail with a spade tip, then a bat wing.
        brush::limb(cr, {{x - 6, fig.hipY()}, {x - 22, -6}, {x - 34, -10}}, 5, fig.skin);
        // The last point pulls the near edge inwards, leaving a notch where the tail's end at x -
        // 34 meets the spade. Move the two together.
        brush::shaded(cr,
                      brush::polygon({{x - 33, -15}, {x - 42, -11}, {x - 33, -5}, {x - 36, -10}}),
                      fig.hair, 0.8);
        brush::shaded(cr,
                      brush::blob({{x - 6, top + 6},
                                   {x - 20, top - 16},
                                   {x - 38, top - 10},
                                   {x - 30, top - 2},
                                   {x - 32, top + 6},
                                   {x - 20, top + 4}}),
                      fig.hair, 1.5);
        brush::line(cr, {{x - 20, top - 14}, {x - 26, top + 2}}, 0.7, fig.hair.shade(0.7));
    });
    f.overTorso.push_back([](cairo_t* cr, const Figure& fig) {
        const double x = fig.torsoX() + 2;
        // Four plates, each 6 high and 7 apart, leave gaps of 1 and cover 5 to 32 units below the
        // shoulder. A much shorter torso would need fewer of them.
        for (int i = 0; i < 4; ++i) {
            brush::shaded(cr, brush::box(x - 7, fig.shoulderY() + 5 + i * 7.0, 14, 6, 2.5),
                          c(0xF5C04A), 0.6);
        }
    });
    // Replaces the round face. The far horn and the back spikes are painted before the skull,
    // which hides their bases; the near horn comes after it, so that its base sits on top of the
    // head.
    f.face = [](cairo_t* cr, const Figure& fig) {
        const double r = fig.headRadius;
        gear::horn(cr, onHead(fig, -0.55, -0.7), onHead(fig, -1.3, -1.3), 0.3 * r, -0.15 * r,
                   c(0xF4E6C4));
        // The spikes climb the back of the head: their bases lie at (-0.9, -0.25), (-0.78, -0.55)
        // and (-0.66, -0.85).
        for (int i = 0; i < 3; ++i) {
            gear::horn(cr, onHead(fig, -0.9 + i * 0.12, -0.25 - i * 0.3),
                       onHead(fig, -1.25 + i * 0.1, -0.4 - i * 0.32), 0.2 * r, 0, fig.hair);
        }
        snoutHead(cr, fig, 0.4, c(0xF5C04A, 0.9));
        gear::horn(cr, onHead(fig, 0.15, -0.82), onHead(fig, -0.4, -1.5), 0.32 * r, -0.15 * r,
                   c(0xF4E6C4));
    };
    f.arrow.style = ArrowStyle::Flame;
    f.arrow.fletch = c(0xE0553D);
    return f;
}

Figure fox() {
    // A fox: orange fur, white muzzle, a big white-tipped tail, a green scarf.
    Figure f = beast("fox", 0xE8802E);
    // The sleeve needs setting as well, because beast() gave it the fur colour.
    f.shirt = c(0x3F7A5A);
    f.sleeve = c(0x3F7A5A);
    f.pants = c(0x6B4A2B);
    f.shoes = c(0x3A2A20);
    f.hair = c(0xB85A1E);
    f.ear = f.nose = false;
    f.eyeBackX = 0.0;
    f.eyeFrontX = 0.42;
    f.eyeY = -0.18;
    f.mouthX = 0.9;
    f.mouthY = 0.55;
    // The tail uses fixed coordinates and does not follow the torso. Its white end shares the
    // point (-44, -46) with the orange shape, so a change to one has to be made to the other.
    f.behind.push_back([](cairo_t* cr, const Figure& fig) {
        brush::shaded(cr, brush::blob({{-14, -18}, {-32, -30}, {-44, -46}, {-40, -24}, {-28, -12}}),
                      fig.skin, 2.0);
        brush::plain(cr, brush::blob({{-44, -46}, {-40, -36}, {-37, -40}}), c(0xFFFFFF));
    });
    // The scarf is a smooth collar plus a hanging end on the rear side, both in the same green so
    // that they read as one cloth.
    f.overTorso.push_back([](cairo_t* cr, const Figure& fig) {
        gear::collar(cr, fig, c(0x2F9A5A), false);
        brush::limb(
            cr,
            {{fig.torsoX() - 8, fig.shoulderY() + 4}, {fig.torsoX() - 12, fig.shoulderY() + 16}}, 4,
            c(0x2F9A5A));
    });
    // Painted behind the head, so the skull covers the base of the ears.
    f.headBack.push_back([](cairo_t* cr, const Figure& fig) {
        gear::ears(cr, fig, fig.skin, c(0x3A2A20), 0.75, 0.5, 0.1);
    });
    f.face = [](cairo_t* cr, const Figure& fig) { snoutHead(cr, fig, 0.5, c(0xFFFFFF)); };
    f.arrow.fletch = c(0xE8802E);
    return f;
}

Figure pingvin() {
    // Two penguins, Lol and Kek: the archer in a red bobble hat, his friend beside him.
    Figure f = beast("pingvin", 0xF4F6F8);
    f.build = Build::Penguin;
    f.legLength = 8;
    f.torsoHeight = 38;
    f.headRadius = 23;
    // Besides the body, this dark colour paints the skull in the face below, and the light skin
    // colour paints the patch on it.
    f.shirt = c(0x2B3142);
    f.hands = c(0x2B3142);
    f.sleeve = c(0x2B3142);
    f.shoes = c(0xF29A2E);
    f.hair = c(0x2B3142);
    f.ear = f.nose = false;
    // The beak is part of the face painter, so no mouth is drawn and the beak does not change when
    // the mouth opens.
    f.mouthStyle = MouthStyle::None;
    // Builds up from a dark skull to the light patch, then the beak, whose tip reaches 1.45 radii.
    // The eyes, at 0.25 and 0.62, are placed to fall on the light patch.
    f.face = [](cairo_t* cr, const Figure& fig) {
        const double r = fig.headRadius;
        const Pt ctr = fig.headCentre();
        brush::shaded(cr, brush::oval(ctr.x, ctr.y, r, r), fig.shirt, 0.12 * r);
        brush::plain(cr,
                     brush::blob(onHead(fig, {{-0.05, -0.35},
                                              {0.4, -0.55},
                                              {0.85, -0.3},
                                              {0.92, 0.3},
                                              {0.45, 0.75},
                                              {0.0, 0.4}})),
                     fig.skin);
        brush::shaded(cr, brush::polygon(onHead(fig, {{0.7, 0.15}, {1.45, 0.35}, {0.7, 0.5}})),
                      c(0xF29A2E), 0.04 * r);
        brush::plain(
            cr,
            brush::oval(onHead(fig, 0.45, 0.45).x, onHead(fig, 0.45, 0.45).y, 0.12 * r, 0.07 * r),
            c(0xFF8FA0, 0.5));
    };
    f.eyeBackX = 0.25;
    f.eyeFrontX = 0.62;
    f.eyeY = -0.05;
    f.headFront.push_back([](cairo_t* cr, const Figure& fig) {
        const double r = fig.headRadius;
        brush::shaded(
            cr,
            brush::blob(onHead(fig, {{-0.98, -0.3}, {-0.6, -0.95}, {0.3, -1.08}, {0.98, -0.4}})),
            c(0xD8352E), 0.08 * r);
        // The brim covers the lower edge of the cap. Starting at -1.02 and 2.04 radii wide, it
        // sticks out by 0.02 on both sides of the head.
        brush::shaded(cr,
                      brush::box(onHead(fig, -1.02, -0.46).x, onHead(fig, -1.02, -0.46).y, 2.04 * r,
                                 0.26 * r, 0.12 * r),
                      c(0xF4F6F8), 0.04 * r);
        const Pt bobble = onHead(fig, -0.1, -1.12);
        brush::shaded(cr, gear::jagged(bobble.x, bobble.y, 0.2 * r, 0.2 * r, 7, 0.06 * r),
                      c(0xF4F6F8), 0.04 * r);
    });
    f.behind.push_back([](cairo_t* cr, const Figure& fig) {
        // Kek, a little smaller, stands behind with a green scarf.
        Figure kek = fig;
        // Kek starts as a full copy, so the hat has to go. The copied behind list holds this very
        // callback; clearing it keeps Kek from bringing along a Kek of his own.
        kek.headFront.clear();
        kek.behind.clear();
        kek.overTorso.clear();
        cairo_save(cr);
        // Shifting before scaling keeps the 34 in full-size units; the other way round it would
        // shrink to 28.9. The scaling is about y = 0, so anything standing on that line stays on
        // it.
        cairo_translate(cr, -34, 0);
        cairo_scale(cr, 0.85, 0.85);
        parts::legs(cr, kek);
        parts::torso(cr, kek);
        brush::limb(cr, {{-24, -38}, {-32, -26}}, 5, kek.shirt);
        // From here on the origin is the neck, as the head parts expect. Legs, torso and flipper
        // use body coordinates and so have to come before this.
        cairo_translate(cr, kek.neck().x, kek.neck().y);
        parts::face(cr, kek);
        // Kek's eyes stay open whatever the archer's are doing, since a layer is not told the eye
        // state.
        parts::eyes(cr, kek, EyeState::Open);
        // The scarf goes over the finished face, covering the chin and the join with the body.
        brush::limb(cr, onHead(kek, {{-0.75, 0.9}, {0.1, 1.05}, {0.7, 0.9}}), 0.32 * kek.headRadius,
                    c(0x2F9A5A));
        cairo_restore(cr);
    });
    f.arrow.style = ArrowStyle::Icicle;
    f.arrow.head = c(0xCFEFFF);
    return f;
}

} // namespace content
