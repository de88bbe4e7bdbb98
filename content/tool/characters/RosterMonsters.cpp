/*
 * Builds a set of character descriptions. Each builder takes a base figure from monster(), dresses
 * it with wearing(), overrides single fields and returns the Figure by value. Nothing is painted
 * while a builder runs: the drawing code sits in lambdas stored on the figure, which get the cairo
 * context and the figure when they are called. Those lambdas capture nothing, so a copied or later
 * altered figure is drawn from its own current fields. Within one lambda the later calls paint
 * over the earlier ones, so statement order is layer order. Field writes placed after wearing()
 * win over whatever it set.
 */
#include "characters/FigureParts.h"
#include "characters/Gear.h"
#include "characters/Roster.h"
#include "characters/RosterKit.h"
#include "draw/Shapes.h"

// Monsters and mysteries: the yeti, the zombie, the dead witch, the hooded spectre, the demon,
// the goblin pair, the robot, the harlequin and the random character's silhouette.
namespace content {

using brush::Pt;
using gear::onHead;
using roster::c;
using roster::person;
using roster::wearing;

namespace {

Figure monster(const char* name, std::uint32_t skin) {
    Figure f = person(name);
    f.skin = c(skin);
    f.hands = f.skin;
    return f;
}

// Only the outer three points depend on length; the two points at x -0.2 stay put, so the ear
// grows backwards from a fixed root. With length 0.45 the tip lies at x -1.2, with 0.6 at -1.35.
// The outline width scales with the head radius, which lets the goblin rider's small head use the
// same helper.
void pointedEar(cairo_t* cr, const Figure& f, double length, const Colour& colour) {
    const double r = f.headRadius;
    brush::shaded(cr,
                  brush::blob(onHead(f, {{-0.2, -0.05},
                                         {-0.6 - length * 0.5, -0.25},
                                         {-0.75 - length, -0.45},
                                         {-0.6 - length * 0.4, 0.1},
                                         {-0.2, 0.32}})),
                  colour, 0.05 * r);
}

} // namespace

Figure bear() {
    // The yeti: shaggy white fur, a blue face, fangs.
    Figure f = monster("bear", 0x9FB6D6);
    // The fur on the head, the hips and the collar is painted with fig.shirt, so changing the
    // shirt colour recolours all of it together.
    wearing(f, 0xEEF4FA, 0xDDE6F0, 0x8FA7C4);
    f.torsoWidth = 34;
    f.headRadius = 27;
    f.hair = c(0x6F86A6);
    f.ear = f.blush = false;
    f.mouthStyle = MouthStyle::Fangs;
    f.mouth = c(0x3A3D5C);
    f.eyeBackX = 0.2;
    f.eyeFrontX = 0.62;
    // Layers from back to front: ragged fur, bare face, nose. The face is an assigned function,
    // while the other hooks are lists that builders append to.
    f.face = [](cairo_t* cr, const Figure& fig) {
        const Pt ctr = fig.headCentre();
        const double r = fig.headRadius;
        brush::shaded(cr, gear::jagged(ctr.x, ctr.y, r * 0.98, r * 0.95, 13, 0.14 * r), fig.shirt,
                      0.12 * r);
        // The patch is pushed towards the front of the head: centred at 0.38 r and 0.6 r to each
        // side, it runs from -0.22 r to 0.98 r. It therefore ends level with the fur's 0.98 r
        // radius and leaves a wide fur border only at the back.
        brush::shaded(cr, brush::oval(ctr.x + 0.38 * r, ctr.y + 0.18 * r, 0.6 * r, 0.58 * r),
                      fig.skin, 0.06 * r);
        // Spans 0.76 r to 1.04 r, so the nose pokes slightly past the front edge of the face and
        // shows in the silhouette.
        brush::flat(cr, brush::oval(ctr.x + 0.9 * r, ctr.y + 0.18 * r, 0.14 * r, 0.1 * r),
                    c(0x3A3D5C));
    };
    f.headFront.push_back([](cairo_t* cr, const Figure& fig) {
        brush::shaded(cr,
                      gear::jagged(onHead(fig, 0.1, -0.85).x, onHead(fig, 0.1, -0.85).y,
                                   0.45 * fig.headRadius, 0.18 * fig.headRadius, 5,
                                   0.12 * fig.headRadius, 0.3),
                      fig.shirt, 0.05 * fig.headRadius);
    });
    f.overTorso.push_back([](cairo_t* cr, const Figure& fig) {
        // Shaggy fur round the hips and shoulders.
        brush::shaded(
            cr, gear::jagged(fig.torsoX(), fig.hipY() + 1, fig.torsoWidth * 0.5, 4, 9, 2.2, 0.2),
            fig.shirt, 1.0);
        gear::collar(cr, fig, fig.shirt, true);
    });
    f.arrow.style = ArrowStyle::Icicle;
    f.arrow.head = c(0xBDE8FF);
    return f;
}

Figure zombie() {
    // A zombie: green skin, open skull with the brain showing, torn clothes.
    Figure f = monster("zombie", 0x9CC47A);
    wearing(f, 0x6C7FA0, 0x6B4A2B, 0x4A3B2E);
    f.hair = c(0x3E4A2E);
    f.blush = false;
    f.eyeStyle = EyeStyle::Hollow;
    f.eyes = c(0xF4F1C0);
    f.mouthStyle = MouthStyle::Stitched;
    f.mouth = c(0x3E4A2E);
    // Both the tear and the crack are measured from the torso's own shoulder and hip lines, so
    // they move along if the body proportions change. The tear reuses fig.skin to look like a hole
    // rather than a patch.
    f.overTorso.push_back([](cairo_t* cr, const Figure& fig) {
        const double x = fig.torsoX();
        const double low = fig.hipY() + 4;
        // Rips in the shirt showing green skin.
        brush::plain(cr,
                     brush::polygon({{x - 10, low - 1},
                                     {x - 6, low - 8},
                                     {x - 3, low - 2},
                                     {x + 1, low - 6},
                                     {x + 4, low - 1}}),
                     fig.skin);
        brush::segments(cr,
                        {{x + 6, fig.shoulderY() + 12},
                         {x + 9, fig.shoulderY() + 16},
                         {x + 7, fig.shoulderY() + 19}},
                        0.8, c(0x3A3D48));
    });
    // This patch uses fixed coordinates and repeats the skin colour as a literal, because the
    // figure argument is ignored. If the skin passed to monster() changes, this value and the
    // arrow's fletch colour have to be changed by hand.
    f.overLegs.push_back([](cairo_t* cr, const Figure&) {
        brush::plain(cr, brush::oval(-3, -9, 2, 1.6), c(0x9CC47A));
    });
    f.headFront.push_back([](cairo_t* cr, const Figure& fig) {
        const double r = fig.headRadius;
        brush::shaded(cr,
                      brush::blob(onHead(fig, {{-0.85, -0.45},
                                               {-0.6, -1.0},
                                               {0.0, -1.12},
                                               {0.5, -0.85},
                                               {0.3, -0.55},
                                               {-0.3, -0.5}})),
                      c(0xF29BB5), 0.08 * r);
        // Three folds on the brain, each an arch 0.3 wide, set 0.35 apart. The first runs from x
        // -0.6 to -0.3 and the next starts at -0.25, so a gap of 0.05 keeps them apart; the last
        // one ends at 0.4.
        for (int i = 0; i < 3; ++i) {
            brush::line(cr,
                        onHead(fig, {{-0.6 + i * 0.35, -0.65},
                                     {-0.45 + i * 0.35, -0.95},
                                     {-0.3 + i * 0.35, -0.7}}),
                        0.05 * r, c(0xC96A88));
        }
        brush::segments(cr, onHead(fig, {{0.35, -0.5}, {0.7, -0.35}}), 0.05 * r, c(0x3E4A2E));
        // Short cross stitches over the scar drawn just above. They step 0.12 across and 0.05
        // down, close to the scar's own slope of 0.15 over 0.35, so all three stay on it. Moving
        // the scar means adjusting these start and step values too.
        for (int i = 0; i < 3; ++i) {
            const Pt p = onHead(fig, 0.42 + i * 0.12, -0.45 + i * 0.05);
            brush::segments(cr,
                            {{p.x - 0.03 * r, p.y - 0.08 * r}, {p.x + 0.03 * r, p.y + 0.08 * r}},
                            0.04 * r, c(0x3E4A2E));
        }
    });
    f.arrow.shaft = c(0x7A6A4A);
    f.arrow.fletch = c(0x9CC47A);
    return f;
}

Figure witch() {
    // The dead girl: pale lilac skin, stitched cheek, long dark hair, witch hat and dress.
    Figure f = monster("witch", 0xD6D2E6);
    f.build = Build::Robe;
    wearing(f, 0x4B2E66, 0x4B2E66, 0x2A1E33);
    f.belt = c(0x2A1E33);
    f.hair = c(0x2B2140);
    f.eyeStyle = EyeStyle::Anime;
    f.eyes = c(0x9B59D0);
    f.mouth = c(0x5A2A6A);
    f.blush = false;
    f.bow = c(0x4A3040);
    // The hair is split over two hooks: the long part goes into headBack here, and the short part
    // into headFront together with the hat. Both read fig.hair, so they stay the same colour.
    f.headBack.push_back(
        [](cairo_t* cr, const Figure& fig) { gear::longHair(cr, fig, fig.hair, 1.2); });
    f.overFace.push_back([](cairo_t* cr, const Figure& fig) {
        const double r = fig.headRadius;
        brush::segments(cr, onHead(fig, {{0.3, 0.25}, {0.7, 0.45}}), 0.04 * r, c(0x5A2A6A));
        // The stitches sit exactly on the seam, which falls 0.2 over a run of 0.4. Starting at
        // (0.38, 0.29) and stepping by (0.13, 0.065) keeps that slope of one half, giving (0.51,
        // 0.355) and (0.64, 0.42).
        for (int i = 0; i < 3; ++i) {
            const Pt p = onHead(fig, 0.38 + i * 0.13, 0.29 + i * 0.065);
            brush::segments(cr,
                            {{p.x - 0.02 * r, p.y - 0.07 * r}, {p.x + 0.02 * r, p.y + 0.07 * r}},
                            0.035 * r, c(0x5A2A6A));
        }
    });
    f.headFront.push_back([](cairo_t* cr, const Figure& fig) {
        // Hair has to come before the hat, otherwise it would be painted over the brim.
        gear::shortHair(cr, fig, fig.hair);
        gear::pointyHat(cr, fig, c(0x2A1E33), c(0x9B59D0));
    });
    f.overTorso.push_back(
        [](cairo_t* cr, const Figure& fig) { gear::collar(cr, fig, c(0x2A1E33), false); });
    f.arrow.fletch = c(0x9B59D0);
    f.arrow.shaft = c(0x4A3040);
    return f;
}

Figure dementor() {
    // A hooded spectre: a ragged dark robe, no face, two cold cyan eyes.
    Figure f = monster("dementor", 0x0E0F16);
    f.build = Build::Robe;
    f.raggedHem = true;
    wearing(f, 0x2A2E3F, 0x2A2E3F, 0x2A2E3F);
    f.shoes = c(0, 0);
    // monster() has already given the hands the near-black skin colour, which would make them
    // disappear against the robe, so they get a pale grey of their own.
    f.hands = c(0x8A93A0);
    f.eyes = c(0x64FFE8);
    f.eyeStyle = EyeStyle::Glow;
    f.nose = f.ear = f.blush = f.brows = false;
    f.mouthStyle = MouthStyle::None;
    f.bow = c(0x3A3D48);
    f.string = c(0x64FFE8);
    f.behind.push_back(
        [](cairo_t* cr, const Figure& fig) { gear::cape(cr, fig, c(0x20232F), true); });
    // The hood comes in two halves, back here and rim in headFront, so that the face can lie
    // between them. Both halves repeat the robe's colour as a literal; change them together with
    // the wearing() call.
    f.headBack.push_back(
        [](cairo_t* cr, const Figure& fig) { gear::hoodBack(cr, fig, c(0x2A2E3F)); });
    // Fills the hood opening with the dark skin colour as one flat oval. With nose, ears, brows
    // and mouth switched off, the glowing eyes are the only feature left on it.
    f.face = [](cairo_t* cr, const Figure& fig) {
        const Pt ctr = fig.headCentre();
        brush::plain(cr,
                     brush::oval(ctr.x + 0.1 * fig.headRadius, ctr.y + 0.05 * fig.headRadius,
                                 0.9 * fig.headRadius, 0.92 * fig.headRadius),
                     fig.skin);
    };
    f.headFront.push_back(
        [](cairo_t* cr, const Figure& fig) { gear::hoodRim(cr, fig, c(0x2A2E3F)); });
    f.arrow.style = ArrowStyle::Laser;
    f.arrow.head = c(0x64FFE8);
    f.arrow.shaft = c(0xE8FFFB);
    return f;
}

Figure hellthing() {
    // A demon from below: red skin, black horns, burning eyes, spiked armour.
    Figure f = monster("hellthing", 0xB8322A);
    wearing(f, 0x3A3A44, 0x2E2E36, 0x1E1E24);
    f.sleeve = c(0x3A3A44);
    f.hair = c(0x1E1A1C);
    f.eyes = c(0xFFC93C);
    f.eyeStyle = EyeStyle::Glow;
    f.mouthStyle = MouthStyle::Fangs;
    f.mouth = c(0x3A0E0E);
    f.blush = f.ear = false;
    f.bowStyle = BowStyle::Recurve;
    f.bow = c(0x3A3A44);
    f.string = c(0xFF7A3C);
    f.headBack.push_back([](cairo_t* cr, const Figure& fig) {
        const double r = fig.headRadius;
        // The two horns are placed separately rather than mirrored, as the head is seen partly
        // from the side. The sign of the last length argument differs, -0.3 r against 0.3 r, so
        // the horns do not bend the same way.
        gear::horn(cr, onHead(fig, -0.6, -0.6), onHead(fig, -1.25, -1.5), 0.4 * r, -0.3 * r,
                   c(0x2A2226));
        gear::horn(cr, onHead(fig, 0.45, -0.75), onHead(fig, 0.75, -1.6), 0.38 * r, 0.3 * r,
                   c(0x2A2226));
    });
    f.overFace.push_back(
        [](cairo_t* cr, const Figure& fig) { pointedEar(cr, fig, 0.45, fig.skin); });
    f.overTorso.push_back([](cairo_t* cr, const Figure& fig) {
        const double x = fig.torsoX();
        const double top = fig.shoulderY();
        // Three spikes with bases at x - 10, x - 5 and x. Each tip is 3 units further back and 8
        // units higher than its base, so the row leans backwards in parallel.
        for (int i = 0; i < 3; ++i) {
            gear::horn(cr, {x - 10 + i * 5, top + 4}, {x - 13 + i * 5, top - 4}, 3.2, 0,
                       c(0x8A8F99));
        }
        brush::shaded(cr, brush::box(x - 8, top + 9, 16, 13, 3), c(0x4A4A56), 1.0);
        // The glow is centred on the chest plate: the plate starts at top + 9 and is 13 high, so
        // its middle is top + 15.5. It must follow the plate, which would otherwise cover it.
        brush::glow(cr, x, top + 15.5, 5, c(0xFF5A2A, 0.7));
    });
    f.arrow.style = ArrowStyle::Flame;
    f.arrow.shaft = c(0x2A2226);
    f.arrow.head = c(0x8A8F99);
    f.arrow.fletch = c(0xB8322A);
    return f;
}

Figure goblins() {
    // Two goblins: the archer, and his little brother riding on his back.
    Figure f = monster("goblins", 0x7FB54A);
    wearing(f, 0x8A6A3A, 0x5A4A3A, 0x6E9A3E);
    f.hair = c(0x3E5A24);
    f.mouthStyle = MouthStyle::Fangs;
    f.mouth = c(0x3E2A1E);
    f.ear = f.blush = false;
    // The rider is a resized copy of the archer, so he inherits skin, eyes and mouth. Only single
    // parts are drawn from the copy: it still holds this very hook in its behind list, so running
    // the copy's hooks would enter this lambda again without end.
    f.behind.push_back([](cairo_t* cr, const Figure& fig) {
        // The rider, peeking over the far shoulder.
        Figure rider = fig;
        rider.headRadius = 13;
        rider.overFace.clear();
        const double x = fig.torsoX() - 24;
        const double y = fig.shoulderY() - 10;
        // Save and restore bracket the shift to the rider's position, so that whatever is drawn
        // next is back in the archer's coordinates. The points in between are local: the hand at
        // (10, 2.5) lands at torsoX - 14, shoulderY - 7.5.
        cairo_save(cr);
        cairo_translate(cr, x, y);
        brush::limb(cr, {{2, 8}, {10, 4}}, 5, c(0x8A6A3A));
        // The ear is drawn before the face here, so the head covers its root. The archer's own ear
        // goes through overFace instead.
        pointedEar(cr, rider, 0.6, rider.skin);
        parts::roundFace(cr, rider);
        parts::eyes(cr, rider, EyeState::Open);
        parts::mouth(cr, rider, false);
        brush::shaded(cr, brush::oval(10, 2.5, 3, 2.8), rider.skin, 0.6);
        cairo_restore(cr);
    });
    f.overFace.push_back([](cairo_t* cr, const Figure& fig) {
        pointedEar(cr, fig, 0.6, fig.skin);
        const Pt nose = onHead(fig, 0.92, 0.15);
        brush::shaded(cr, brush::oval(nose.x, nose.y, 0.26 * fig.headRadius, 0.18 * fig.headRadius),
                      fig.skin, 0.05 * fig.headRadius);
    });
    f.overTorso.push_back([](cairo_t* cr, const Figure& fig) {
        const double x = fig.torsoX();
        // A ragged shirt hem. The first and last points share the height hipY + 3, so closing the
        // polygon gives a straight upper edge with three teeth hanging 5, 6 and 5 units below it.
        brush::plain(cr,
                     brush::polygon({{x - 13, fig.hipY() + 3},
                                     {x - 9, fig.hipY() + 8},
                                     {x - 5, fig.hipY() + 3},
                                     {x, fig.hipY() + 9},
                                     {x + 4, fig.hipY() + 3},
                                     {x + 8, fig.hipY() + 8},
                                     {x + 12, fig.hipY() + 3}}),
                     fig.shirt);
        brush::line(cr, {{x - 12, fig.shoulderY() + 3}, {x + 11, fig.hipY() - 2}}, 1.8,
                    c(0x5A4A3A));
    });
    f.arrow.shaft = c(0x6B4A2B);
    f.arrow.head = c(0x8A8F99);
    f.arrow.fletch = c(0x6E9A3E);
    return f;
}

Figure robot() {
    // A robot: boxy steel head with a visor and an antenna, a jet pack on its back.
    Figure f = monster("robot", 0xB8C2CC);
    f.build = Build::Robot;
    wearing(f, 0xB8C2CC, 0x8D949B, 0x5A6270);
    f.hands = c(0x8D949B);
    f.eyes = c(0x4DE3FF);
    f.eyeStyle = EyeStyle::Visor;
    f.nose = f.ear = f.blush = f.brows = false;
    f.mouthStyle = MouthStyle::None;
    f.bowStyle = BowStyle::Metal;
    f.bow = c(0x5A6270);
    f.string = c(0x4DE3FF);
    f.behind.push_back([](cairo_t* cr, const Figure& fig) {
        const double x = fig.torsoX() - fig.torsoWidth / 2 - 4;
        const double top = fig.shoulderY() + 2;
        // Two thrusters 8 units apart, each tank 7 wide, which leaves a gap of 1 between them.
        // Each is built as glow, flame, tank: the flame starts at top + 26 and the tank ends at
        // top + 27, so the tank hides the flame's flat upper edge.
        for (const double dx : {-6.0, 2.0}) {
            brush::glow(cr, x + dx, top + 30, 6, c(0xFFB636, 0.8));
            brush::plain(
                cr,
                brush::polygon(
                    {{x + dx - 2.5, top + 26}, {x + dx + 2.5, top + 26}, {x + dx, top + 36}}),
                c(0xFFE07A));
            brush::shaded(cr, brush::box(x + dx - 3.5, top, 7, 27, 3), c(0x8D949B), 1.0);
        }
    });
    f.face = [](cairo_t* cr, const Figure& fig) {
        const Pt ctr = fig.headCentre();
        const double r = fig.headRadius;
        // The antenna is drawn before the head box, whose top edge is at the same -0.9 r as the
        // antenna's foot, so the box covers the joint. The lamp at -1.5 r then hides the upper end
        // at -1.45 r.
        brush::limb(cr, {{ctr.x - 0.1 * r, ctr.y - 0.9 * r}, {ctr.x - 0.25 * r, ctr.y - 1.45 * r}},
                    0.08 * r, c(0x5A6270));
        brush::glow(cr, ctr.x - 0.25 * r, ctr.y - 1.5 * r, 0.35 * r, c(0xFF4D4D, 0.6));
        brush::shaded(cr, brush::oval(ctr.x - 0.25 * r, ctr.y - 1.5 * r, 0.13 * r, 0.13 * r),
                      c(0xFF4D4D), 0.03 * r);
        brush::shaded(cr,
                      brush::box(ctr.x - 0.95 * r, ctr.y - 0.9 * r, 1.95 * r, 1.75 * r, 0.35 * r),
                      fig.skin, 0.12 * r);
        brush::shaded(cr, brush::oval(ctr.x - 0.55 * r, ctr.y + 0.05 * r, 0.2 * r, 0.2 * r),
                      fig.skin.shade(0.8), 0.04 * r);
        // A speaker grille stands in for the mouth, which is switched off above. The bars lie at
        // 0.42 r, 0.55 r and 0.68 r below the centre, inside the head box that ends at 0.85 r.
        for (int i = 0; i < 3; ++i) {
            brush::line(cr,
                        {{ctr.x + 0.15 * r, ctr.y + (0.42 + i * 0.13) * r},
                         {ctr.x + 0.8 * r, ctr.y + (0.42 + i * 0.13) * r}},
                        0.05 * r, fig.skin.shade(0.6));
        }
    };
    f.arrow.style = ArrowStyle::Laser;
    f.arrow.head = c(0xFF4D4D);
    f.arrow.shaft = c(0xFFE0E0);
    return f;
}

Figure arlekino() {
    // The harlequin: diamond-patterned suit, ruff, white mask face, jester's cap with bells.
    Figure f = monster("arlekino", 0xF4F1F0);
    wearing(f, 0xC8302E, 0x2A2A30, 0x2A2A30);
    f.sleeve = c(0x2A2A30);
    f.hands = c(0xF4F1F0);
    f.hair = c(0x2A2A30);
    f.mouth = c(0xC8302E);
    f.blush = false;
    f.overTorso.push_back([](cairo_t* cr, const Figure& fig) {
        cairo_save(cr);
        // Clears any path left on the context, because the clip is made from the whole current
        // path and stray shapes would widen it. torsoOutline() returns a function that traces the
        // torso, and cairo_clip() then confines the diamonds to it.
        cairo_new_path(cr);
        parts::torsoOutline(fig)(cr);
        cairo_clip(cr);
        for (int row = 0; row < 5; ++row) {
            for (int col = 0; col < 4; ++col) {
                // Skips every other cell to make a checkerboard. Row 0 keeps columns 1 and 3, at x
                // offsets -7 and 9; row 1 keeps columns 0 and 2, at -11 and 5 after its shift of
                // 4. That makes two diamonds in each of the five rows.
                if ((row + col) % 2 == 0) {
                    continue;
                }
                const double x = fig.torsoX() - 15 + col * 8 + (row % 2) * 4;
                const double y = fig.shoulderY() + row * 8;
                brush::plain(cr, brush::polygon({{x, y - 4}, {x + 4, y}, {x, y + 4}, {x - 4, y}}),
                             c(0x2A2A30));
            }
        }
        // A cairo clip can only be narrowed, so restoring the saved state is what lifts it. This
        // has to happen before the ruff, which would otherwise be cut off at the torso's edge.
        cairo_restore(cr);
        brush::flat(cr, gear::jagged(fig.torsoX(), fig.shoulderY() + 3, 12, 4, 10, 1.8),
                    c(0xF4F1F0));
    });
    f.overFace.push_back([](cairo_t* cr, const Figure& fig) {
        const double r = fig.headRadius;
        // The painted diamond and the tear below it hang on the eye's position, so they follow it
        // when the head changes. The diamond ends 0.3 r below the eye and the tear begins at 0.37
        // r, leaving a small gap.
        const Pt e = fig.eye(1);
        brush::plain(cr,
                     brush::polygon({{e.x, e.y - 0.3 * r},
                                     {e.x + 0.16 * r, e.y},
                                     {e.x, e.y + 0.3 * r},
                                     {e.x - 0.16 * r, e.y}}),
                     c(0x2A2A30));
        brush::plain(cr, brush::oval(e.x, e.y + 0.45 * r, 0.05 * r, 0.08 * r), c(0x2A2A30));
    });
    f.headFront.push_back([](cairo_t* cr, const Figure& fig) {
        const double r = fig.headRadius;
        // Two floppy points, red and black, each with a bell.
        brush::shaded(cr,
                      brush::blob(onHead(fig, {{-0.95, -0.35},
                                               {-1.2, -1.1},
                                               {-1.5, -0.9},
                                               {-1.3, -1.55},
                                               {-0.5, -1.2},
                                               {0.0, -0.75}})),
                      c(0x2A2A30), 0.08 * r);
        brush::shaded(cr,
                      brush::blob(onHead(fig, {{-0.1, -0.78},
                                               {0.5, -1.5},
                                               {1.4, -1.2},
                                               {1.7, -0.6},
                                               {1.05, -0.9},
                                               {0.98, -0.4}})),
                      c(0xC8302E), 0.08 * r);
        // The headband goes on after both points of the cap to hide their lower edges. It covers
        // the heights -0.62 to about -0.34, while the points reach down to -0.35 and -0.4.
        brush::shaded(cr,
                      brush::box(onHead(fig, -1.05, -0.62).x, onHead(fig, -1.05, -0.62).y, 2.08 * r,
                                 0.28 * r, 0.12 * r),
                      c(0xF4F1F0), 0.04 * r);
        for (const Pt& bell : {onHead(fig, -1.5, -0.85), onHead(fig, 1.72, -0.55)}) {
            brush::shaded(cr, brush::oval(bell.x, bell.y, 0.14 * r, 0.14 * r), c(0xF2C230),
                          0.03 * r);
        }
    });
    f.arrow.fletch = c(0xF4F1F0);
    f.arrow.shaft = c(0x2A2A30);
    return f;
}

Figure randomChar() {
    // The random pick: a plain silhouette with a question mark.
    Figure f = monster("random_char", 0x6A7288);
    // Skin, hands, hair and clothes all get one colour, so the parts merge into a single shape. A
    // new value must be put in the monster() call and the hair line as well.
    wearing(f, 0x6A7288, 0x6A7288, 0x6A7288);
    f.hair = c(0x6A7288);
    f.bow = c(0x59617A);
    f.string = c(0x8C94AA);
    f.eyeStyle = EyeStyle::None;
    f.mouthStyle = MouthStyle::None;
    f.nose = f.ear = f.blush = f.brows = false;
    f.headFront.push_back([](cairo_t* cr, const Figure& fig) {
        const Pt ctr = fig.headCentre();
        // The sign scales with the head at 1.5 times its radius, while the nudge of 2 across and 1
        // down is in fixed units.
        shapes::centredText(cr, "?", ctr.x + 2, ctr.y + 1, fig.headRadius * 1.5, c(0xFFFFFF),
                            c(0x3A4055), 1.5);
    });
    f.arrow.shaft = c(0x8C94AA);
    f.arrow.head = c(0xC5CCD4);
    f.arrow.fletch = c(0xC5CCD4);
    return f;
}

} // namespace content
