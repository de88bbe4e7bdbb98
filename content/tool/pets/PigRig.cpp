/*
 * Describes a pig as a set of proportions and five part drawings, then leaves the assembly to
 * buildQuadruped. The proportions in q and the drawings in art have to agree, since each part is
 * drawn around the point where it is attached. The filled builder is added to the rig last.
 */
#include "pets/PetRigs.h"
#include "pets/Quadruped.h"

namespace content::pets {

namespace {
const Rgb kSkin = hex(0xF5A9B8);
const Rgb kDeep = hex(0xE27F95);
const Rgb kHoof = hex(0x8C5A5A);
} // namespace

Rig makePigRig() {
    Rig rig;
    QuadrupedShape q;
    q.bodyX = 9;
    q.bodyY = -12;
    q.shoulderX = 8;
    q.hipX = -8;
    q.legY = 5;
    q.neckX = 12;
    q.neckY = -3;
    q.tailX = -14.5;
    q.tailY = -3;
    q.shadowRx = 19;
    q.runSwing = 26;
    q.runBob = 2;
    q.runDuration = 0.5;
    q.lookUp = -16;
    q.far = 2;
    // The legs start at -12 + 5 = -7, so a length of 7 brings the hooves to the ground at y = 0.
    // Deriving it keeps them there when bodyY or legY changes.
    const double leg = -(q.bodyY + q.legY);

    QuadrupedArt art;
    art.body = {"pig_body", {-16, -11, 16, 11}, [](const Ink& ink) {
                    ink.ellipse(0, 0, 14.5, 9.2);
                    ink.paint(kSkin);
                    ink.ellipse(-3, -5, 6, 2.2);
                    ink.flat(withAlpha(hex(0xFFFFFF), 0.35));
                }};
    art.head = {"pig_head", {-7, -13, 14, 8}, [](const Ink& ink) {
                    cairo_t* cr = ink.cr();
                    // This ear is painted before the head, which hides its base. The other is
                    // painted after the head and lies in front of it.
                    cairo_move_to(cr, -2, -6);
                    cairo_line_to(cr, 0, -12);
                    cairo_line_to(cr, 4, -7);
                    cairo_close_path(cr);
                    ink.paint(kDeep);
                    ink.circle(3, -2, 7.2);
                    ink.paint(kSkin);
                    ink.ellipse(10, -0.5, 3, 3.6);
                    ink.paint(kDeep);
                    ink.ellipse(9.6, -1.6, 0.7, 1);
                    ink.flat(darker(kDeep, 0.5));
                    ink.ellipse(11, -0.2, 0.7, 1);
                    ink.flat(darker(kDeep, 0.5));
                    ink.eye(5, -5, 1.7, 0.5, 0);
                    cairo_move_to(cr, 5.5, -10);
                    cairo_line_to(cr, 8.6, -12.2);
                    cairo_line_to(cr, 8, -6.8);
                    cairo_close_path(cr);
                    ink.paint(kSkin);
                    cairo_move_to(cr, 4.4, 2);
                    cairo_curve_to(cr, 5.5, 3.5, 7.5, 3.5, 8.5, 2.4);
                    ink.line(darker(kSkin, 0.5), 0.5);
                }};
    art.tail = {"pig_tail", {-6, -6, 1, 2}, [](const Ink& ink) {
                    cairo_t* cr = ink.cr();
                    cairo_move_to(cr, 0, 0);
                    cairo_curve_to(cr, -3, 0, -4.5, -3, -3, -4);
                    cairo_curve_to(cr, -1.5, -5, -1, -2.5, -2.5, -2);
                    cairo_curve_to(cr, -4, -1.5, -5, -3, -4.8, -4.8);
                    // Stroking uses up the path, so the same curve is traced again for the lighter
                    // pass. The widths 1.6 and 0.8 leave a dark rim of 0.4 on both sides. Both
                    // copies must stay identical or the rim becomes uneven.
                    ink.line(darker(kSkin, 0.5), 1.6);
                    cairo_move_to(cr, 0, 0);
                    cairo_curve_to(cr, -3, 0, -4.5, -3, -3, -4);
                    cairo_curve_to(cr, -1.5, -5, -1, -2.5, -2.5, -2);
                    cairo_curve_to(cr, -4, -1.5, -5, -3, -4.8, -4.8);
                    ink.line(kSkin, 0.8);
                }};
    art.frontLeg = legArt("pig_leg_front", leg, 4, kSkin, kHoof, true);
    art.backLeg = legArt("pig_leg_back", leg, 4.6, kSkin, kHoof, true);

    SkeletonBuilder s("pig", kFactory1Scale);
    buildQuadruped(rig, s, "pig", q, art);
    rig.add(s);
    return rig;
}

} // namespace content::pets
