/*
 * Describes the cat as proportions and drawn parts, then hands both to buildQuadruped, which
 * receives the rig and the skeleton builder to fill. Each part is drawn around its own origin with
 * y pointing down. The drawing lambdas capture nothing and read just the colours above, so they
 * stay valid after makeCatRig returns.
 */
#include "pets/PetRigs.h"
#include "pets/Quadruped.h"

namespace content::pets {

namespace {
const Rgb kFur = hex(0xEE9A3C);
const Rgb kStripe = hex(0xC46A1E);
const Rgb kWhite = hex(0xFFF4E6);
const Rgb kPink = hex(0xF29AA8);
} // namespace

Rig makeCatRig() {
    Rig rig;
    QuadrupedShape q;
    q.bodyX = 8;
    q.bodyY = -10.5;
    q.shoulderX = 7;
    q.hipX = -6;
    q.legY = 3;
    q.neckX = 9.5;
    q.neckY = -1.5;
    q.tailX = -10;
    q.tailY = -2;
    q.shadowRx = 15;
    q.lookUp = -24;
    q.runSwing = 34;
    q.runDuration = 0.36;
    // The legs' joint lies at -10.5 + 3 = -7.5, so both legs get the length 7.5. Deriving it keeps
    // the feet at y 0 when bodyY or legY changes.
    const double leg = -(q.bodyY + q.legY);

    QuadrupedArt art;
    art.body = {"cat_body", {-13, -8, 13, 8}, [](const Ink& ink) {
                    cairo_t* cr = ink.cr();
                    ink.ellipse(0, 0, 11.5, 5.6);
                    ink.paint(kFur);
                    for (int i = 0; i < 3; ++i) {
                        // Gives stripes at x -6, -1.5 and 3, each running from the back down to
                        // the body's middle line.
                        const double x = -6 + 4.5 * i;
                        cairo_move_to(cr, x - 1, -5.2);
                        cairo_curve_to(cr, x + 0.5, -3, x + 0.5, -1.5, x - 0.3, 0);
                        ink.line(kStripe, 1.3);
                    }
                    ink.ellipse(4, 3, 5.5, 2.2);
                    ink.flat(withAlpha(kWhite, 0.85));
                }};
    art.head = {"cat_head", {-6, -15, 11, 4}, [](const Ink& ink) {
                    cairo_t* cr = ink.cr();
                    // Ears behind the round head, then the face.
                    for (double x : {-1.5, 5.5}) {
                        cairo_move_to(cr, x - 3, -7);
                        cairo_line_to(cr, x - 0.5, -13.5);
                        cairo_line_to(cr, x + 2.8, -7.5);
                        cairo_close_path(cr);
                        ink.paint(kFur);
                        cairo_move_to(cr, x - 1.6, -8);
                        cairo_line_to(cr, x - 0.4, -11.5);
                        cairo_line_to(cr, x + 1.4, -8.2);
                        cairo_close_path(cr);
                        ink.flat(kPink);
                    }
                    // Painted after the ears so that it overlaps their lower ends; the muzzle,
                    // eyes and nose must follow it to stay visible.
                    ink.ellipse(2.5, -4.5, 6.8, 5.8);
                    ink.paint(kFur);
                    ink.ellipse(5.6, -2.2, 3.6, 2.6);
                    ink.flat(kWhite);
                    ink.eye(1.8, -5.4, 1.7, 0.5, 0, hex(0x3A7A2A));
                    ink.eye(6.6, -5.4, 1.7, 0.5, 0, hex(0x3A7A2A));
                    cairo_move_to(cr, 5.6, -3.2);
                    cairo_line_to(cr, 7, -3.2);
                    cairo_line_to(cr, 6.3, -2.3);
                    cairo_close_path(cr);
                    ink.flat(kPink);
                    // Both whiskers go into one path, stroked once after the loop. They fan out:
                    // the upper ends at y -3.72, the lower at -2.04.
                    for (double dy : {-0.8, 0.4}) {
                        cairo_move_to(cr, 8, -2.4 + dy * 0.3);
                        cairo_line_to(cr, 11, -2.6 + dy * 1.4);
                    }
                    ink.line(darker(kFur, 0.5), 0.35);
                }};
    art.tail = {"cat_tail", {-9, -14, 2, 2}, [](const Ink& ink) {
                    cairo_t* cr = ink.cr();
                    cairo_move_to(cr, 0, 0);
                    cairo_curve_to(cr, -6, -1, -8, -7, -5.5, -12);
                    // The same curve is stroked twice: 3.6 wide in the dark shade, then 2.4 in fur
                    // colour, which leaves a rim of 0.6 on each side. A change to one curve must
                    // be made in both.
                    ink.line(darker(kFur, 0.55), 3.6);
                    cairo_move_to(cr, 0, 0);
                    cairo_curve_to(cr, -6, -1, -8, -7, -5.5, -12);
                    ink.line(kFur, 2.4);
                    // Ends where the tail ends and is as wide as the fur stroke, so the tip
                    // changes colour while the dark rim stays.
                    cairo_move_to(cr, -7.3, -8);
                    cairo_curve_to(cr, -7.2, -9.5, -6.6, -11, -5.5, -12);
                    ink.line(kStripe, 2.4);
                }};
    art.frontLeg = legArt("cat_leg_front", leg, 2.8, kFur, kWhite);
    art.backLeg = legArt("cat_leg_back", leg, 3.4, kFur, kWhite);

    SkeletonBuilder s("cat", kFactory1Scale);
    buildQuadruped(rig, s, "cat", q, art);
    rig.add(s);
    return rig;
}

} // namespace content::pets
