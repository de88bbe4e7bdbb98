/*
 * Dresses each figure by taking the defaults from person, setting colours and switches, and then
 * adding drawing callbacks to lists such as behind, overTorso, headFront and overFace; the horse
 * also fills the single face slot. The callbacks capture nothing from the building function. They
 * receive the cairo context and the figure when they are called, so they pick up its sizes,
 * positions and colours as they are at that moment. Head details are placed through onHead and
 * their thickness is a share of headRadius, while torso details mostly use fixed offsets from
 * torsoX and shoulderY. In both, y grows downwards and the figure looks to the right.
 */
#include "characters/FigureParts.h"
#include "characters/Gear.h"
#include "characters/Roster.h"
#include "characters/RosterKit.h"

// Ordinary people in costume: the dude, the archer, the doctor, the engineer, the ninja and
// the caveman.
namespace content {

using brush::Pt;
using gear::onHead;
using roster::c;
using roster::person;
using roster::wearing;

Figure horse() {
    // A dude in a rubber horse-head mask.
    Figure f = person("horse");
    wearing(f, 0x7E9CC0, 0x34496E, 0xEDEDED);
    f.skin = c(0x9A6A44);
    f.hair = c(0x3B2A20);
    // The human nose, ear and blush are switched off because the mask brings its own muzzle,
    // nostril and ears.
    f.nose = f.ear = f.blush = false;
    f.eyeFrontX = 0.42;
    f.eyeBackX = -0.02;
    f.eyeY = -0.22;
    // The muzzle is drawn forward to 1.38, so the mouth moves out and down to sit on it instead of
    // in the middle of the face.
    f.mouthX = 0.95;
    f.mouthY = 0.78;
    f.mouthStyle = MouthStyle::Grin;
    // Painted from back to front: the far ear goes first so that the head shape covers its root,
    // the muzzle and nostril go over the head, and the near ear comes last so that its root stays
    // visible.
    f.face = [](cairo_t* cr, const Figure& fig) {
        const double r = fig.headRadius;
        gear::horn(cr, onHead(fig, -0.3, -0.75), onHead(fig, -0.2, -1.45), 0.36 * r, 0.05 * r,
                   fig.skin.shade(0.9));
        brush::shaded(cr,
                      brush::blob(onHead(fig, {{-0.85, 0.1},
                                               {-0.72, -0.72},
                                               {-0.05, -0.98},
                                               {0.55, -0.72},
                                               {0.95, -0.15},
                                               {1.38, 0.38},
                                               {1.36, 0.8},
                                               {0.95, 1.0},
                                               {0.35, 0.82},
                                               {-0.3, 0.95},
                                               {-0.82, 0.62}})),
                      fig.skin, 0.12 * r);
        brush::shaded(
            cr,
            brush::oval(onHead(fig, 1.05, 0.62).x, onHead(fig, 1.05, 0.62).y, 0.38 * r, 0.32 * r),
            fig.skin.shade(1.25), 0.05 * r);
        brush::plain(
            cr, brush::oval(onHead(fig, 1.2, 0.5).x, onHead(fig, 1.2, 0.5).y, 0.07 * r, 0.05 * r),
            fig.hair);
        gear::horn(cr, onHead(fig, 0.2, -0.8), onHead(fig, 0.3, -1.5), 0.34 * r, 0.05 * r,
                   fig.skin);
    };
    f.headFront.push_back([](cairo_t* cr, const Figure& fig) {
        // The mane, from the forehead down the back of the neck.
        brush::shaded(cr,
                      brush::blob(onHead(fig, {{0.1, -1.0},
                                               {-0.4, -1.08},
                                               {-0.95, -0.6},
                                               {-1.12, 0.3},
                                               {-0.95, 0.95},
                                               {-0.7, 0.4},
                                               {-0.6, -0.3},
                                               {-0.2, -0.75}})),
                      fig.hair, 0.08 * fig.headRadius);
    });
    f.overTorso.push_back([](cairo_t* cr, const Figure& fig) {
        // A smiley on the T-shirt.
        const double x = fig.torsoX() + 3;
        const double y = fig.shoulderY() + 14;
        brush::flat(cr, brush::oval(x, y, 5, 5), c(0xFFD34D));
        // The smile drops from y + 1 at its corners to y + 2.6 in the middle; as y grows
        // downwards, that turns the ends up.
        brush::line(cr, {{x - 2.5, y + 1}, {x, y + 2.6}, {x + 2.5, y + 1}}, 0.7, c(0x5A3D2B));
    });
    return f;
}

Figure archer() {
    // The outlaw of the greenwood: feathered cap, green tunic, quiver.
    Figure f = person("archer");
    wearing(f, 0x3F8C3A, 0x7A5432, 0x5A3D2B);
    f.belt = c(0x6B4423);
    f.hair = c(0xC8692E);
    f.behind.push_back(
        [](cairo_t* cr, const Figure& fig) { gear::quiver(cr, fig, c(0x8A5A33), c(0xE7E2D4)); });
    f.headFront.push_back([](cairo_t* cr, const Figure& fig) {
        // Hair first, so that the cap covers its top. The feather also goes before the cap, which
        // hides its root and leaves the far end showing: the feather runs back to -1.7, the cap
        // only to -1.45.
        gear::shortHair(cr, fig, fig.hair);
        const double r = fig.headRadius;
        // A pointed cap tipped back, a red feather through it.
        gear::horn(cr, onHead(fig, -0.2, -0.9), onHead(fig, -1.7, -1.05), 0.3 * r, 0.15 * r,
                   c(0xB0332E));
        brush::shaded(cr,
                      brush::blob(onHead(fig, {{-1.08, -0.35},
                                               {-0.7, -1.02},
                                               {0.1, -1.12},
                                               {0.85, -0.7},
                                               {1.05, -0.42},
                                               {-0.2, -0.6},
                                               {-1.45, -0.1}})),
                      c(0x2F7A33), 0.08 * r);
    });
    f.headFront.push_back(
        [](cairo_t* cr, const Figure& fig) { gear::moustache(cr, fig, fig.hair); });
    f.arrow.fletch = c(0xB0332E);
    return f;
}

Figure doctor() {
    // A doctor: white coat, head mirror, round glasses, stethoscope; shoots syringes.
    Figure f = person("doctor");
    wearing(f, 0xF3F5F7, 0x3FA7A0, 0x6E7380);
    f.hair = c(0x9DA0A8);
    f.overTorso.push_back([](cairo_t* cr, const Figure& fig) {
        const double x = fig.torsoX();
        const double top = fig.shoulderY();
        // The V at the neck repeats the teal given to the trousers, so the clothes under the coat
        // look like one set. The value is written out in both places, so change them together.
        brush::plain(cr, brush::polygon({{x - 4, top + 2}, {x + 4, top + 2}, {x, top + 11}}),
                     c(0x3FA7A0));
        // Both tubes of the stethoscope end at the same point, (x + 1, top + 18), and the disc
        // drawn after them, centred one unit lower, covers the join.
        brush::line(cr, {{x - 6, top + 3}, {x - 4, top + 14}, {x + 1, top + 18}}, 1.2, c(0x3A3D48));
        brush::line(cr, {{x + 6, top + 3}, {x + 5, top + 12}, {x + 1, top + 18}}, 1.2, c(0x3A3D48));
        brush::flat(cr, brush::oval(x + 1, top + 19, 2.2, 2.2), c(0xC5CCD4));
        // The badge spans x + 3 to x + 9 and top + 17 to top + 23, so its centre is (x + 6, top +
        // 20). Both bars of the cross share that centre: the upright starts at x + 5.3 and is 1.4
        // wide, the crossbar starts at top + 19.3 and is 1.4 high. Moving the badge means moving
        // all three boxes.
        brush::plain(cr, brush::box(x + 3, top + 17, 6, 6, 1), c(0xC8302E, 0.9));
        brush::plain(cr, brush::box(x + 5.3, top + 17.8, 1.4, 4.4, 0.3), c(0xFFFFFF));
        brush::plain(cr, brush::box(x + 3.8, top + 19.3, 4.4, 1.4, 0.3), c(0xFFFFFF));
    });
    f.headFront.push_back([](cairo_t* cr, const Figure& fig) {
        const double r = fig.headRadius;
        // Grey hair round the sides, the crown bald.
        brush::shaded(
            cr,
            brush::blob(onHead(
                fig, {{-1.04, 0.3}, {-1.0, -0.45}, {-0.65, -0.75}, {-0.45, -0.3}, {-0.62, 0.3}})),
            fig.hair, 0.05 * r);
        // The strap comes before the mirror, so the mirror hides the stretch of it that passes
        // behind.
        brush::line(cr, onHead(fig, {{-0.95, -0.55}, {0.1, -0.92}, {0.95, -0.5}}), 0.1 * r,
                    c(0x3A3D48));
        const Pt mirror = onHead(fig, 0.3, -0.72);
        brush::shaded(cr, brush::oval(mirror.x, mirror.y, 0.3 * r, 0.3 * r), c(0xC5CCD4), 0.05 * r);
        brush::plain(cr, brush::oval(mirror.x, mirror.y, 0.1 * r, 0.1 * r), c(0x3A3D48));
        for (int i = 0; i < 2; ++i) {
            const Pt e = fig.eye(i);
            // The first corner is given again as the fifth point, which closes the frame; with
            // four points its left side would be missing.
            brush::line(cr,
                        {{e.x - 0.2 * r, e.y - 0.2 * r},
                         {e.x + 0.2 * r, e.y - 0.2 * r},
                         {e.x + 0.2 * r, e.y + 0.18 * r},
                         {e.x - 0.2 * r, e.y + 0.18 * r},
                         {e.x - 0.2 * r, e.y - 0.2 * r}},
                        0.06 * r, c(0x3A3D48));
        }
        // The bridge joins the inner edges of the two frames, using the same 0.2 * r as their half
        // width. It relies on eye(0) being the left one; were the eyes swapped, the line would run
        // across both lenses.
        brush::line(
            cr, {{fig.eye(0).x + 0.2 * r, fig.eye(0).y}, {fig.eye(1).x - 0.2 * r, fig.eye(1).y}},
            0.05 * r, c(0x3A3D48));
        gear::moustache(cr, fig, c(0xE4E4EA));
    });
    f.arrow.style = ArrowStyle::Syringe;
    f.arrow.shaft = c(0x7FD67A);
    f.arrow.head = c(0xB9C2CC);
    f.arrow.fletch = c(0x4E7FC4);
    return f;
}

Figure engineer() {
    // An engineer: hard hat with goggles, overalls, a generator pack on his back.
    Figure f = person("engineer");
    wearing(f, 0xD9D4C7, 0x3D68A8, 0x5A3D2B);
    f.sleeve = c(0xD9D4C7);
    f.hair = c(0x8A5A33);
    f.bowStyle = BowStyle::Metal;
    f.bow = c(0x6E7380);
    f.behind.push_back([](cairo_t* cr, const Figure& fig) {
        // x lies 6 units left of the torso's left edge. The pack runs from x - 9 to x + 7, so it
        // reaches one unit past that edge and leaves no gap between pack and back.
        const double x = fig.torsoX() - fig.torsoWidth / 2 - 6;
        const double top = fig.shoulderY() - 4;
        brush::shaded(cr, brush::box(x - 9, top, 16, 32, 4), c(0x8D949B), 1.5);
        brush::shaded(cr, brush::box(x - 7, top + 4, 12, 7, 2), c(0xF2C230), 0.8);
        brush::limb(cr, {{x - 4, top}, {x - 6, top - 8}, {x - 12, top - 10}}, 2.5, c(0x6E7380));
        brush::glow(cr, x - 12, top - 12, 5, c(0xFFE07A, 0.6));
    });
    f.overTorso.push_back([](cairo_t* cr, const Figure& fig) {
        const double x = fig.torsoX();
        const double top = fig.shoulderY();
        // The bib starts at top + 9 and its height is hipY - top - 5, so it ends at hipY + 4
        // whatever the length of the torso. Those 4 units overlap the trousers, and as both use
        // fig.pants no seam shows.
        brush::shaded(cr, brush::box(x - 9, top + 9, 18, fig.hipY() - top - 5, 3), fig.pants, 1.0);
        brush::line(cr, {{x - 7, top + 9}, {x - 9, top + 2}}, 2, fig.pants);
        brush::line(cr, {{x + 7, top + 9}, {x + 8, top + 2}}, 2, fig.pants);
        brush::flat(cr, brush::box(x - 3, top + 13, 6, 5, 1), fig.pants.shade(1.2));
        // A wrench in the bib pocket.
        brush::limb(cr, {{x + 4, top + 18}, {x + 6, top + 10}}, 1.6, c(0xB9C2CC));
    });
    f.headFront.push_back([](cairo_t* cr, const Figure& fig) {
        const double r = fig.headRadius;
        gear::moustache(cr, fig, fig.hair);
        const Pt c0 = fig.headCentre();
        brush::shaded(
            cr,
            [=](cairo_t* ctx) {
                // Starts a fresh subpath; otherwise cairo_arc would first draw a straight line
                // from the current point, if there is one, to the start of the arc.
                cairo_new_sub_path(ctx);
                // Cairo angles grow from the x axis towards the y axis, which is downwards here,
                // so 3.3 to 6.12 radians is the upper half of the circle less about 0.16 at each
                // end. The ends therefore lie about 0.16 * r above the arc's centre, some 0.41 * r
                // above the head's centre. Closing the path gives the dome its flat base there.
                cairo_arc(ctx, c0.x, c0.y - 0.25 * r, 1.0 * r, 3.3, 6.12);
                cairo_close_path(ctx);
            },
            c(0xF2C230), 0.1 * r);
        // The brim begins 0.42 * r above the head's centre, just high enough to cover the flat
        // base of the dome, so it must be drawn after it. It reaches 1.15 * r to the back but 1.3
        // * r to the front, which makes the peak.
        brush::shaded(cr, brush::box(c0.x - 1.15 * r, c0.y - 0.42 * r, 2.45 * r, 0.22 * r, 0.1 * r),
                      c(0xE0AE1C), 0.04 * r);
        for (int i = 0; i < 2; ++i) {
            // The lenses sit at 0.1 and 0.58, off centre towards the side he faces, and high
            // enough to rest on the dome.
            const Pt g = onHead(fig, 0.1 + i * 0.48, -0.62);
            brush::flat(cr, brush::oval(g.x, g.y, 0.2 * r, 0.17 * r), c(0x3A3D48));
            brush::plain(cr, brush::oval(g.x + 0.03 * r, g.y - 0.02 * r, 0.12 * r, 0.1 * r),
                         c(0x8FD3F2));
        }
    });
    f.arrow.shaft = c(0x8D949B);
    f.arrow.fletch = c(0xF2C230);
    return f;
}

Figure red() {
    // A ninja in red, masked up to the eyes, the knot of his hood trailing behind.
    Figure f = person("red");
    wearing(f, 0xC62F2F, 0xB52828, 0x2A2A30);
    f.belt = c(0x2A2A30);
    // The skin takes the red of the hood, so the head is painted as cloth. Real skin colour
    // appears only in the strip that the overFace callback paints at the eyes.
    f.skin = c(0xC62F2F);
    f.hands = c(0x2A2A30);
    f.hair = c(0x1E1A1C);
    f.nose = f.blush = f.ear = false;
    f.mouthStyle = MouthStyle::None;
    f.headBack.push_back([](cairo_t* cr, const Figure& fig) {
        const double r = fig.headRadius;
        brush::limb(cr, onHead(fig, {{-0.8, -0.3}, {-1.4, -0.1}, {-1.9, 0.3}}), 0.22 * r,
                    c(0x2A2A30));
        brush::limb(cr, onHead(fig, {{-0.8, -0.2}, {-1.3, 0.3}, {-1.6, 0.8}}), 0.2 * r,
                    c(0x2A2A30));
    });
    f.overFace.push_back([](cairo_t* cr, const Figure& fig) {
        const double r = fig.headRadius;
        const Pt a = fig.eye(0);
        const Pt b = fig.eye(1);
        // The opening is sized from the eyes: it starts 0.32 * r left of the first, and the extra
        // 0.72 * r of width takes it 0.4 * r past the second. Its height is centred on the first
        // eye alone.
        brush::shaded(
            cr, brush::box(a.x - 0.32 * r, a.y - 0.22 * r, b.x - a.x + 0.72 * r, 0.44 * r, 0.2 * r),
            c(0xF2C49B), 0.04 * r);
        brush::line(cr, onHead(fig, {{-0.95, -0.45}, {0.2, -0.52}, {1.0, -0.4}}), 0.16 * r,
                    c(0x2A2A30));
        brush::line(cr, onHead(fig, {{0.1, 0.4}, {0.5, 0.5}, {0.9, 0.35}}), 0.04 * r, c(0x8E1F1F));
    });
    f.arrow.fletch = c(0x2A2A30);
    f.arrow.shaft = c(0x3A3D48);
    return f;
}

Figure neondartalec() {
    // A caveman: wild hair, one long brow, leopard skin; he shoots bones.
    Figure f = person("neondartalec");
    wearing(f, 0xE39B3C, 0xE0A877, 0xC98F5A);
    f.skin = c(0xE0A877);
    // Hands and sleeves copy the skin as it is now, so the skin has to be set first. The sleeve
    // must also come after wearing, which gave it the orange of the shirt; the copy makes the arms
    // bare.
    f.hands = f.skin;
    f.sleeve = f.skin;
    f.hair = c(0x2A2220);
    // The usual brows are off because the headFront callback draws a single one across both eyes.
    f.brows = false;
    f.mouthStyle = MouthStyle::Grin;
    f.bowStyle = BowStyle::Bone;
    f.bow = c(0xEDE3CB);
    f.string = c(0xB89A74);
    f.overTorso.push_back([](cairo_t* cr, const Figure& fig) {
        const double x = fig.torsoX();
        const double top = fig.shoulderY();
        const double w = fig.torsoWidth;
        std::vector<Pt> pelt = {{x - w / 2, top + 6}, {x + 2, top + 1}, {x + w / 2, top + 12}};
        // The top edge was listed from left to right, so the hem has to run back from right to
        // left or the outline would cross itself. Even steps hang 8 below the hip and odd ones 3,
        // giving four points with three notches between them; i = 0 falls on the right edge of the
        // torso and i = 6 on the left.
        for (int i = 0; i <= 6; ++i) {
            pelt.push_back({x + w / 2 - i * w / 6, fig.hipY() + (i % 2 == 0 ? 8.0 : 3.0)});
        }
        brush::shaded(cr, brush::rounded(pelt, 1.5), c(0xE39B3C), 2.0);
        for (const Pt& spot : {Pt{x - 6, top + 12}, Pt{x + 4, top + 16}, Pt{x - 2, top + 24},
                               Pt{x + 8, top + 26}, Pt{x - 9, top + 22}}) {
            brush::plain(cr, brush::oval(spot.x, spot.y, 1.8, 1.4), c(0x5A3D2B));
        }
    });
    f.headFront.push_back([](cairo_t* cr, const Figure& fig) {
        const double r = fig.headRadius;
        gear::spikyHair(cr, fig, fig.hair, 5);
        const Pt a = fig.eye(0);
        const Pt b = fig.eye(1);
        // The middle of the brow sits at 0.18 * r above the eye, lower than its ends at 0.22 and
        // 0.24, which gives him a frown.
        brush::line(cr,
                    {{a.x - 0.15 * r, a.y - 0.22 * r},
                     {(a.x + b.x) / 2, a.y - 0.18 * r},
                     {b.x + 0.15 * r, b.y - 0.24 * r}},
                    0.12 * r, fig.hair);
        // A bone stuck in the hair.
        const Pt bone = onHead(fig, -0.35, -1.05);
        brush::limb(cr,
                    {{bone.x - 0.3 * r, bone.y + 0.1 * r}, {bone.x + 0.3 * r, bone.y - 0.1 * r}},
                    0.1 * r, c(0xEDE3CB));
    });
    // The colour is that of the hair at an opacity of 0.12, so the skin shows through and the
    // patch reads as a shadow.
    f.overFace.push_back([](cairo_t* cr, const Figure& fig) {
        // Stubble on the heavy jaw.
        brush::plain(
            cr,
            brush::blob(onHead(fig, {{0.0, 0.4}, {0.6, 0.42}, {1.0, 0.3}, {0.8, 0.8}, {0.2, 0.9}})),
            c(0x2A2220, 0.12));
    });
    f.arrow.style = ArrowStyle::Bone;
    f.arrow.shaft = c(0xEDE3CB);
    return f;
}

} // namespace content
