/*
 * Draws a dog from cairo shapes and assembles it as a four-legged rig. The joint offsets go into a
 * QuadrupedShape and the drawing lambdas into a QuadrupedArt; buildQuadruped receives both along
 * with the rig and the skeleton builder, and the builder is added to the rig last. Each lambda
 * draws round the origin of its own part, so the offsets and the art have to be changed together.
 */
#include "pets/PetRigs.h"
#include "pets/Quadruped.h"

#include <cmath>

namespace content::pets {

namespace {

const Rgb kFur = hex(0xC98B4B);
const Rgb kCream = hex(0xF4E0BD);
const Rgb kEar = hex(0x7A4A2A);
const Rgb kNose = hex(0x2E211C);

// A shaggy outline: an ellipse whose rim is a ring of tufts.
void shaggy(const Ink& ink, double cx, double cy, double rx, double ry, int tufts) {
    ink.ellipse(cx, cy, rx, ry);
    for (int i = 0; i < tufts; ++i) {
        // The angles run from 1.05 pi to 1.95 pi, which is the upper half because y grows
        // downwards; 7 tufts stand 27 degrees apart. The division needs at least 2 tufts. The path
        // is left unpainted, so the caller's paint gives the ellipse and its tufts one common
        // outline.
        const double a = 3.14159265 * (1.05 + 0.9 * i / (tufts - 1));
        ink.circle(cx + rx * 0.92 * std::cos(a), cy + ry * 0.92 * std::sin(a), ry * 0.32);
    }
}

} // namespace

Rig makeDogRig() {
    Rig rig;
    QuadrupedShape q;
    q.bodyX = 7.5;
    q.bodyY = -13;
    q.shoulderX = 6.5;
    q.hipX = -5.5;
    q.legY = 3;
    q.neckX = 9;
    q.neckY = -5;
    q.tailX = -9.5;
    q.tailY = -3;
    q.shadowRx = 14;
    // The legs start at bodyY + legY = -10, so 10 units of leg reach down to y 0.
    const double leg = -(q.bodyY + q.legY);

    QuadrupedArt art;
    art.body = {"dog_body", {-13, -9, 13, 9}, [](const Ink& ink) {
                    shaggy(ink, 0, 0, 11, 6.8, 7);
                    ink.paint(kFur);
                    ink.ellipse(3, 2.5, 6, 3.2);
                    ink.flat(withAlpha(kCream, 0.8));
                }};
    art.head = {"dog_head", {-6, -17, 15, 5}, [](const Ink& ink) {
                    cairo_t* cr = ink.cr();
                    // Far ear, skull, muzzle, near ear, face.
                    ink.ellipse(-0.5, -8, 2.6, 5);
                    ink.paint(darker(kEar, 0.15));
                    ink.circle(3, -6.5, 7);
                    ink.paint(kFur);
                    ink.ellipse(8.5, -3.2, 4.6, 3.4);
                    ink.paint(kCream);
                    cairo_save(cr);
                    cairo_translate(cr, 1.2, -9);
                    cairo_rotate(cr, 0.35);
                    ink.ellipse(0, 4, 2.6, 5.6);
                    // Painted before the restore, so the shade follows the tilted axis of the ear
                    // instead of the head's vertical.
                    ink.paint(kEar);
                    cairo_restore(cr);
                    ink.eye(6.2, -8, 2.1, 0.5, -0.2);
                    ink.ellipse(12.4, -4.3, 1.7, 1.3);
                    ink.paint(kNose, 0.5);
                    cairo_move_to(cr, 9.5, -1.6);
                    cairo_curve_to(cr, 10.5, -0.6, 12, -0.8, 12.6, -2);
                    ink.line(darker(kFur, 0.55), 0.6);
                    // The tongue comes after the mouth line and covers part of it.
                    ink.ellipse(10.8, -0.6, 1.2, 1.4);
                    ink.paint(hex(0xE0606A), 0.4);
                }};
    art.tail = {"dog_tail", {-7, -10, 2, 2}, [](const Ink& ink) {
                    cairo_t* cr = ink.cr();
                    cairo_move_to(cr, 0, 0);
                    cairo_curve_to(cr, -3, -1, -5, -5, -4.5, -8.5);
                    cairo_curve_to(cr, -2.5, -6, -1, -3, 1.5, -1.5);
                    cairo_close_path(cr);
                    ink.paint(kFur);
                }};
    art.frontLeg = legArt("dog_leg_front", leg, 3.4, kFur, kCream);
    art.backLeg = legArt("dog_leg_back", leg, 3.8, kFur, kCream);

    SkeletonBuilder s("dog", kFactory1Scale);
    buildQuadruped(rig, s, "dog", q, art);
    rig.add(s);
    return rig;
}

} // namespace content::pets
