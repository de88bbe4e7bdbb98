/*
 * Builds armed characters as Figure values: each builder starts from person(), sets the clothing
 * colours, then overrides fields and attaches drawing lambdas for armour, headgear and props. The
 * lambdas run later, when they are handed a cairo context and the figure, and work out their
 * positions from that figure's shoulder, hip and head measures. Body details use plain drawing
 * units from the torso, while head details use head-relative points and line widths scaled by the
 * head radius. Later calls within a lambda cover earlier ones, which is how joints and loose ends
 * are hidden.
 */
#include "characters/FigureParts.h"
#include "characters/Gear.h"
#include "characters/Roster.h"
#include "characters/RosterKit.h"

// Men and women of arms: the admiral, the pirate, the samurai, the knight and the vikings.
namespace content {

using brush::Pt;
using gear::onHead;
using roster::c;
using roster::person;
using roster::wearing;

Figure admiral() {
    // An old sea lord: bicorne worn athwart, navy coat with gold, white breeches, whiskers.
    Figure f = person("admiral");
    wearing(f, 0x1F3563, 0xEDEDE6, 0x222228);
    f.hair = c(0xCFCFD6);
    f.mouthStyle = MouthStyle::Flat;
    f.overTorso.push_back([](cairo_t* cr, const Figure& fig) {
        const double x = fig.torsoX();
        const double top = fig.shoulderY();
        brush::plain(
            cr,
            brush::polygon(
                {{x - 4, top + 2}, {x + 4, top + 2}, {x + 2, top + 14}, {x - 2, top + 14}}),
            c(0xF4F1E6));
        // Coat buttons down one side of the shirt front, at 12, 18 and 24 units below the shoulder
        // line.
        for (int i = 0; i < 3; ++i) {
            brush::flat(cr, brush::oval(x + 5, top + 12 + i * 6, 1.3, 1.3), c(0xE8B83A));
        }
        // Epaulette with its fringe on the near shoulder.
        brush::shaded(cr, brush::oval(x + 6, top + 3, 8, 3.2), c(0xE8B83A), 0.8);
        // Five strands spaced 2.8 apart, from x + 0.5 to x + 11.7, within the pad that spans x - 2
        // to x + 14. They begin at top + 5, inside the pad's lower edge at top + 6.2, so no gap
        // opens between pad and fringe.
        for (int i = 0; i < 5; ++i) {
            brush::line(cr, {{x + 0.5 + i * 2.8, top + 5}, {x + 0.5 + i * 2.8, top + 9}}, 1.1,
                        c(0xD9A22B));
        }
    });
    f.overFace.push_back([](cairo_t* cr, const Figure& fig) {
        // Mutton-chop whiskers.
        brush::shaded(
            cr,
            brush::blob(onHead(
                fig, {{-0.58, -0.1}, {-0.35, -0.02}, {-0.12, 0.3}, {-0.2, 0.68}, {-0.52, 0.52}})),
            fig.hair, 0.06 * fig.headRadius);
    });
    f.headFront.push_back([](cairo_t* cr, const Figure& fig) {
        // The moustache is in the same hook as the hat, and the hat's outline, gold braid and
        // cockade follow in that order, each lying on the one before.
        gear::moustache(cr, fig, fig.hair);
        const double r = fig.headRadius;
        brush::shaded(cr,
                      brush::blob(onHead(fig, {{-1.75, -0.5},
                                               {-0.9, -1.05},
                                               {0.1, -1.42},
                                               {0.95, -1.05},
                                               {1.55, -0.45},
                                               {0.6, -0.68},
                                               {-0.6, -0.65}})),
                      c(0x1B1B24), 0.1 * r);
        brush::line(cr, onHead(fig, {{-1.6, -0.52}, {-0.6, -0.72}, {0.6, -0.74}, {1.45, -0.5}}),
                    0.08 * r, c(0xE8B83A));
        // The cockade is two discs on one centre. The red one of 0.16 r must come first, or it
        // would hide the pale middle of 0.07 r.
        const Pt cockade = onHead(fig, 0.15, -0.95);
        brush::flat(cr, brush::oval(cockade.x, cockade.y, 0.16 * r, 0.16 * r), c(0xC8302E));
        brush::flat(cr, brush::oval(cockade.x, cockade.y, 0.07 * r, 0.07 * r), c(0xF4F1E6));
    });
    f.arrow.fletch = c(0x1F3563);
    return f;
}

Figure pirate() {
    // A pirate captain with an eye patch, a tricorne and his parrot.
    Figure f = person("pirate");
    wearing(f, 0xA8262B, 0x2B2B33, 0x3A2A20);
    f.belt = c(0x2A2020);
    f.hair = c(0x1E1A1C);
    f.mouthStyle = MouthStyle::Grin;
    f.overTorso.push_back([](cairo_t* cr, const Figure& fig) {
        const double x = fig.torsoX();
        const double top = fig.shoulderY();
        brush::flat(cr, gear::jagged(x + 2, top + 5, 4.5, 3.5, 6, 1.2), c(0xF4F1E6));
        brush::line(cr, {{x + 7, top + 3}, {x + 7, fig.hipY()}}, 1.6, c(0xE8B83A));
    });
    // The bird is placed from the back edge of the torso, 2 units inside it, so it keeps its perch
    // if torsoWidth changes. All its parts are offsets from px and py; to move the parrot, change
    // only those two.
    f.overHead.push_back([](cairo_t* cr, const Figure& fig) {
        // The parrot on the far shoulder.
        const double x = fig.torsoX();
        const double top = fig.shoulderY();
        const double px = x - fig.torsoWidth / 2 + 2;
        const double py = top - 1;
        brush::limb(cr, {{px - 2, py}, {px - 7, py + 9}}, 3, c(0x2E7BD6));
        brush::shaded(cr,
                      brush::blob({{px - 4, py + 1},
                                   {px - 5, py - 8},
                                   {px, py - 13},
                                   {px + 4, py - 9},
                                   {px + 3, py + 1}}),
                      c(0x3BB54A), 1.0);
        // The head is laid over the top of the body, then the beak over the head. The head reaches
        // px + 5 and the beak starts at px + 4, so they overlap by a unit and the tip stands out
        // at px + 7.5.
        brush::shaded(cr, brush::oval(px + 1, py - 12, 4, 3.8), c(0xE23B32), 0.8);
        brush::flat(cr,
                    brush::polygon({{px + 4, py - 13}, {px + 7.5, py - 11}, {px + 4.5, py - 9.5}}),
                    c(0xF2C230));
        brush::plain(cr, brush::oval(px + 2, py - 13, 0.9, 0.9), c(0x1E1A1C));
    });
    f.overFace.push_back([](cairo_t* cr, const Figure& fig) { gear::beard(cr, fig, fig.hair); });
    // A light mouth colour, as a dark one would be lost against the nearly black beard. Setting it
    // after the hooks were added makes no difference, since they read the figure only when they
    // are called.
    f.mouth = c(0xE8C8B0);
    f.headFront.push_back([](cairo_t* cr, const Figure& fig) {
        const double r = fig.headRadius;
        const Pt e = fig.eye(1);
        // The strap goes first so that the patch covers its middle. The patch is centred on the
        // eye itself, whereas the strap has fixed head points, so a shifted eye would need a new
        // strap line.
        brush::line(cr, onHead(fig, {{-0.8, -0.5}, {0.2, -0.3}, {1.0, 0.2}}), 0.06 * r,
                    c(0x1E1A1C));
        brush::flat(cr, brush::oval(e.x, e.y, 0.2 * r, 0.18 * r), c(0x1E1A1C));
        brush::shaded(cr,
                      brush::blob(onHead(fig, {{-1.5, -0.45},
                                               {-1.0, -1.2},
                                               {-0.2, -0.95},
                                               {0.4, -1.25},
                                               {1.35, -0.6},
                                               {0.5, -0.62},
                                               {-0.5, -0.58}})),
                      c(0x24202A), 0.1 * r);
        brush::line(cr, onHead(fig, {{-1.35, -0.5}, {-0.4, -0.66}, {0.5, -0.68}, {1.25, -0.62}}),
                    0.07 * r, c(0xE8B83A));
        // The badge comes after the hat it sits on. Its two eye sockets repeat the hat's colour,
        // so they look like holes in the skull.
        const Pt skull = onHead(fig, 0.0, -0.88);
        brush::plain(cr, brush::oval(skull.x, skull.y, 0.15 * r, 0.13 * r), c(0xF4F1E6));
        brush::plain(cr, brush::oval(skull.x - 0.05 * r, skull.y, 0.04 * r, 0.04 * r), c(0x24202A));
        brush::plain(cr, brush::oval(skull.x + 0.05 * r, skull.y, 0.04 * r, 0.04 * r), c(0x24202A));
    });
    f.arrow.fletch = c(0xA8262B);
    return f;
}

Figure samurai() {
    // A samurai in lacquered red armour, crested helmet, a war banner on his back.
    Figure f = person("samurai");
    wearing(f, 0xA42A2A, 0x2D2D3A, 0x6B4A2B);
    f.sleeve = c(0x2D2D3A);
    f.hair = c(0x1E1A1C);
    f.mouthStyle = MouthStyle::Flat;
    f.bow = c(0x2A1E1E);
    f.behind.push_back([](cairo_t* cr, const Figure& fig) {
        const double x = fig.torsoX() - fig.torsoWidth / 2 + 2;
        // The pole's top is 62 units above the shoulders, so this figure stands much taller than
        // its head. The foot of the pole is at hip height, behind the body.
        const double top = fig.shoulderY() - 62;
        brush::limb(cr, {{x, fig.hipY()}, {x, top}}, 2, c(0x4A3B2E));
        // The cloth runs from x - 22 to x - 1 and so meets the edge of the pole, which is 2 wide
        // around x. The disc at x - 11.5 is centred across it, but sits 4 units above the middle:
        // top + 20 against top + 24.
        brush::shaded(cr, brush::box(x - 22, top + 2, 21, 44, 1), c(0xF4F1E6), 1.2);
        brush::plain(cr, brush::oval(x - 11.5, top + 20, 6.5, 6.5), c(0xC8302E));
    });
    f.overTorso.push_back([](cairo_t* cr, const Figure& fig) {
        const double x = fig.torsoX();
        const double top = fig.shoulderY();
        // Gold lacing at 8, 14, 20 and 26 units below the shoulders, across the full chest. The
        // plates drawn next cover parts of it.
        for (int row = 0; row < 4; ++row) {
            brush::line(cr, {{x - 12, top + 8 + row * 6}, {x + 12, top + 8 + row * 6}}, 0.8,
                        c(0xE8B83A));
        }
        brush::shaded(cr, brush::box(x - 12, fig.hipY() - 2, 24, 9, 2), c(0x7E1F1F), 1.0);
        // The shoulder guard hides the lacing beneath it, such as the right half of the row at top
        // + 8. It therefore gets two short lines of its own, at top + 5 and top + 9.
        brush::shaded(cr, brush::box(x + 1, top + 1, 12, 12, 2), c(0xA42A2A), 1.0);
        brush::line(cr, {{x + 2, top + 5}, {x + 12, top + 5}}, 0.7, c(0xE8B83A));
        brush::line(cr, {{x + 2, top + 9}, {x + 12, top + 9}}, 0.7, c(0xE8B83A));
    });
    f.headBack.push_back([](cairo_t* cr, const Figure& fig) {
        // The helmet's flared neck guard.
        brush::shaded(
            cr, brush::blob(onHead(fig, {{-0.9, -0.5}, {-1.45, 0.15}, {-1.2, 0.5}, {-0.3, 0.3}})),
            c(0x2E2A30), 0.08 * fig.headRadius);
    });
    f.headFront.push_back([](cairo_t* cr, const Figure& fig) {
        const double r = fig.headRadius;
        // Passes 0 as the last argument, where the horned helmets of vikinggirl() and skyrim()
        // pass 0.55 and 1.0. The crest is built here instead, from two golden horns with opposite
        // bend values.
        gear::helmet(cr, fig, c(0x2E2A30), c(0x2E2A30), 0);
        gear::horn(cr, onHead(fig, 0.35, -0.7), onHead(fig, -0.3, -1.75), 0.22 * r, 0.35 * r,
                   c(0xE8B83A));
        gear::horn(cr, onHead(fig, 0.45, -0.7), onHead(fig, 1.2, -1.6), 0.22 * r, -0.35 * r,
                   c(0xE8B83A));
        // Covers the roots of both crest horns: they start at x 0.35 and 0.45, and the disc is
        // centred between them at 0.4. It must therefore be drawn after them.
        brush::shaded(
            cr,
            brush::oval(onHead(fig, 0.4, -0.72).x, onHead(fig, 0.4, -0.72).y, 0.14 * r, 0.14 * r),
            c(0xE8B83A), 0.03 * r);
        gear::moustache(cr, fig, fig.hair);
    });
    f.arrow.shaft = c(0xC9B27A);
    f.arrow.fletch = c(0xF4F1E6);
    return f;
}

Figure knight() {
    // A king in armour: great helm with a crown and a red plume, blue tabard.
    Figure f = person("knight");
    wearing(f, 0xC5CCD4, 0x9AA3AE, 0x6E7380);
    f.hands = c(0x9AA3AE);
    // The skin holds the steel colour because the face function below fills the helm with fig.skin
    // and darkens it for the ridge. Changing this one value recolours the whole helm.
    f.skin = c(0xC5CCD4);
    f.eyes = c(0xFFFFFF);
    f.eyeStyle = EyeStyle::Slit;
    f.nose = f.ear = f.blush = f.brows = false;
    f.mouthStyle = MouthStyle::None;
    f.bowStyle = BowStyle::Recurve;
    f.overTorso.push_back([](cairo_t* cr, const Figure& fig) {
        const double x = fig.torsoX();
        const double top = fig.shoulderY();
        brush::shaded(cr,
                      brush::rounded({{x - 9, top + 4},
                                      {x + 9, top + 4},
                                      {x + 10, fig.hipY() + 6},
                                      {x - 10, fig.hipY() + 6}},
                                     2),
                      c(0x2F58A8), 1.2);
        // The two bars of the cross share the centre line x + 0.2: the upright spans x - 1 to x +
        // 1.4 and the crossbar x - 4.8 to x + 5.2. Shift both together to keep the cross even.
        brush::plain(cr, brush::box(x - 1, top + 9, 2.4, 14, 0.5), c(0xE8B83A));
        brush::plain(cr, brush::box(x - 4.8, top + 13, 10, 2.4, 0.5), c(0xE8B83A));
    });
    f.face = [](cairo_t* cr, const Figure& fig) {
        const double r = fig.headRadius;
        // The plume is drawn first so that the helm covers its root, which starts at the helm's
        // top height of -1.0.
        brush::limb(cr, onHead(fig, {{0.0, -1.0}, {-0.8, -1.3}, {-1.3, -1.0}, {-1.45, -0.35}}),
                    0.35 * r, c(0xC8302E));
        brush::shaded(cr,
                      brush::blob(onHead(fig, {{-0.98, 0.9},
                                               {-1.02, -0.5},
                                               {-0.5, -1.0},
                                               {0.4, -1.0},
                                               {1.0, -0.5},
                                               {1.05, 0.9}})),
                      fig.skin, 0.12 * r);
        brush::line(cr, onHead(fig, {{0.55, -0.95}, {0.58, 0.9}}), 0.06 * r, fig.skin.shade(0.7));
        // Breathing holes in front of the ridge, at heights 0.35, 0.51 and 0.67 and so inside the
        // helm, whose lower edge is at 0.9.
        for (int i = 0; i < 3; ++i) {
            brush::plain(cr,
                         brush::oval(onHead(fig, 0.75, 0.35 + i * 0.16).x,
                                     onHead(fig, 0.75, 0.35 + i * 0.16).y, 0.04 * r, 0.04 * r),
                         c(0x3A3D48));
        }
        // The crown's base at -0.95 lies slightly below the helm's top at -1.0, so it grips the
        // helm instead of floating above it. The first and last points form that straight base,
        // with three spikes between them.
        brush::shaded(cr,
                      brush::polygon(onHead(fig, {{-0.55, -0.95},
                                                  {-0.6, -1.35},
                                                  {-0.3, -1.15},
                                                  {0.0, -1.45},
                                                  {0.3, -1.15},
                                                  {0.6, -1.35},
                                                  {0.55, -0.95}})),
                      c(0xF2C230), 0.05 * r);
    };
    f.arrow.head = c(0xE0E4E8);
    f.arrow.fletch = c(0x2F58A8);
    return f;
}

Figure vikinggirl() {
    // A viking girl: horned helmet, blonde braids, fur collar, freckles.
    Figure f = person("vikinggirl");
    wearing(f, 0x3E7CA8, 0x7A5432, 0x8A6A4A);
    f.belt = c(0x5A3D2B);
    f.hair = c(0xF2C14E);
    f.eyes = c(0x3D7CC9);
    f.eyeStyle = EyeStyle::Anime;
    f.overTorso.push_back(
        [](cairo_t* cr, const Figure& fig) { gear::collar(cr, fig, c(0xB89A74), true); });
    f.headBack.push_back(
        [](cairo_t* cr, const Figure& fig) { gear::longHair(cr, fig, fig.hair, 0.5); });
    f.overFace.push_back([](cairo_t* cr, const Figure& fig) {
        const double r = fig.headRadius;
        // Three freckles in a shallow zigzag: i % 2 lowers only the middle one, giving heights
        // 0.3, 0.35 and 0.3.
        for (int i = 0; i < 3; ++i) {
            brush::plain(cr,
                         brush::oval(onHead(fig, 0.45 + i * 0.12, 0.3 + (i % 2) * 0.05).x,
                                     onHead(fig, 0.45 + i * 0.12, 0.3 + (i % 2) * 0.05).y,
                                     0.025 * r, 0.025 * r),
                         c(0xC8733F));
        }
    });
    f.headFront.push_back([](cairo_t* cr, const Figure& fig) {
        const double r = fig.headRadius;
        // Two thick braids over the shoulders.
        for (const double u : {-0.8, -0.3}) {
            std::vector<Pt> braid = onHead(fig, {{u, 0.2}, {u - 0.05, 0.7}, {u + 0.02, 1.2}});
            brush::limb(cr, braid, 0.28 * r, fig.hair);
            // Slanted strokes at heights 0.4, 0.68 and 0.96 suggest the plaiting. They use a
            // darker shade of the hair, so they follow any change of hair colour.
            for (int i = 0; i < 3; ++i) {
                const Pt p = onHead(fig, u - 0.02, 0.4 + i * 0.28);
                brush::line(cr,
                            {{p.x - 0.12 * r, p.y - 0.05 * r}, {p.x + 0.12 * r, p.y + 0.05 * r}},
                            0.04 * r, fig.hair.shade(0.7));
            }
            // The tie comes after the braid and covers its end: it starts at height 1.18 and the
            // braid stops at 1.2. At 0.3 r it is a little wider than the braid's 0.28 r.
            brush::plain(cr,
                         brush::box(onHead(fig, u - 0.14, 1.18).x, onHead(fig, u - 0.14, 1.18).y,
                                    0.3 * r, 0.12 * r, 0.05 * r),
                         c(0x7A5432));
        }
        brush::shaded(cr,
                      brush::blob(onHead(fig, {{-0.95, -0.1},
                                               {-0.7, -0.6},
                                               {0.2, -0.55},
                                               {0.9, -0.35},
                                               {0.4, -0.25},
                                               {-0.3, -0.2}})),
                      fig.hair, 0.05 * r);
        // The helmet is drawn last in this hook so that it sits over the fringe, leaving only the
        // hair below its rim in view.
        gear::helmet(cr, fig, c(0xA9B0B8), c(0xEFE6D2), 0.55);
    });
    f.arrow.fletch = c(0x3E7CA8);
    return f;
}

Figure skyrim() {
    // A northern dragon hunter: iron helmet with great horns, beard, fur and leather.
    Figure f = person("skyrim");
    wearing(f, 0x6E4E33, 0x4A3B2E, 0x8A7A66);
    f.belt = c(0x3A2A20);
    f.hair = c(0x8A4B2A);
    f.mouthStyle = MouthStyle::Flat;
    f.overTorso.push_back([](cairo_t* cr, const Figure& fig) {
        const double x = fig.torsoX();
        // The strap is laid down before the fur collar, so the collar lies over its upper end at
        // the shoulder.
        brush::line(cr, {{x - 11, fig.shoulderY() + 4}, {x + 10, fig.hipY() - 4}}, 2.4,
                    c(0x3A2A20));
        gear::collar(cr, fig, c(0xD9D2C5), true);
    });
    f.overFace.push_back([](cairo_t* cr, const Figure& fig) { gear::beard(cr, fig, fig.hair); });
    f.headFront.push_back([](cairo_t* cr, const Figure& fig) {
        gear::moustache(cr, fig, fig.hair);
        gear::helmet(cr, fig, c(0x8D949B), c(0xE5D9BD), 1.0);
        // The nose guard.
        brush::shaded(cr,
                      brush::box(onHead(fig, 0.5, -0.3).x, onHead(fig, 0.5, -0.3).y,
                                 0.16 * fig.headRadius, 0.5 * fig.headRadius,
                                 0.06 * fig.headRadius),
                      c(0x8D949B), 0.03 * fig.headRadius);
    });
    f.arrow.fletch = c(0x6E6E6E);
    return f;
}

} // namespace content
