#include "pets/PetRigs.h"
#include "pets/Quadruped.h"

#include <cmath>
#include <numbers>

namespace content::pets {

namespace {

const Rgb kShade = hex(0x3B3656);
const Rgb kMark = hex(0xFFD24A);

double wave(double phase) {
    return std::sin(2 * std::numbers::pi * phase);
}

} // namespace

// Any pet at all: a shadowy four-legged shape under a bobbing question mark.
Rig makeRandomPetRig() {
    Rig rig;
    QuadrupedShape q;
    q.bodyX = 7.5;
    q.bodyY = -11;
    q.shoulderX = 6;
    q.hipX = -5;
    q.legY = 3;
    q.neckX = 8;
    q.neckY = -4;
    q.tailX = -9;
    q.tailY = -3;
    q.shadowRx = 13;
    // The leg joints are at -11 + 3 = -8, so a leg of 8 reaches the ground at y = 0. Deriving it
    // keeps the feet there when bodyY or legY changes.
    const double leg = -(q.bodyY + q.legY);

    QuadrupedArt art;
    art.body = {"random_pet_body", {-12, -8, 12, 8}, [](const Ink& ink) {
                    ink.ellipse(0, 0, 10, 6);
                    ink.paint(kShade);
                }};
    art.head = {"random_pet_head", {-5, -14, 12, 4}, [](const Ink& ink) {
                    cairo_t* cr = ink.cr();
                    cairo_move_to(cr, -1, -8);
                    cairo_line_to(cr, 0.5, -13);
                    cairo_line_to(cr, 3.5, -9);
                    cairo_close_path(cr);
                    ink.circle(3, -5, 6);
                    ink.ellipse(7.5, -3, 4, 2.8);
                    ink.paint(kShade);
                    ink.circle(5.2, -6.2, 0.9);
                    ink.flat(hex(0xFFFFFF, 0.85));
                }};
    art.tail = {"random_pet_tail", {-7, -9, 2, 2}, [](const Ink& ink) {
                    cairo_t* cr = ink.cr();
                    cairo_move_to(cr, 0, 0);
                    cairo_curve_to(cr, -3, -1, -5, -4, -4.5, -7.5);
                    // The same curve is stroked twice, wide and dark and then narrower on top,
                    // leaving a rim of (2.6 - 1.6) / 2 = 0.5 on each side. Both curves must be
                    // changed together.
                    ink.line(darker(kShade, 0.5), 2.6);
                    cairo_move_to(cr, 0, 0);
                    cairo_curve_to(cr, -3, -1, -5, -4, -4.5, -7.5);
                    ink.line(kShade, 1.6);
                }};
    art.frontLeg = legArt("random_pet_leg_front", leg, 3, kShade, kShade);
    art.backLeg = legArt("random_pet_leg_back", leg, 3.4, kShade, kShade);

    SkeletonBuilder s("random_pet", kFactory1Scale);
    buildQuadruped(rig, s, "random_pet", q, art);
    // Has to follow buildQuadruped, which creates "root". Hanging from the root and not the body
    // keeps the mark free of the breathing and the running bounce, and its late slot puts it in
    // front of the pet.
    s.bone("mark", "root", 2.5, -25.5);
    s.picture("mark", rig.part({"random_pet_mark", {-6, -8, 6, 8}, [](const Ink& ink) {
                                    cairo_t* cr = ink.cr();
                                    cairo_move_to(cr, -3.4, -2.6);
                                    cairo_curve_to(cr, -3.4, -6.8, 3.8, -7, 3.8, -2.8);
                                    cairo_curve_to(cr, 3.8, 0.2, 0.4, 0.4, 0.4, 2.6);
                                    // The dark stroke goes under the gold one of 2.2 and shows 0.6
                                    // on each side, the same figure the dot is painted with.
                                    ink.line(darker(kMark, 0.55), 3.4);
                                    ink.circle(0.4, 5.6, 1.7);
                                    ink.paint(kMark, 0.6);
                                    cairo_move_to(cr, -3.4, -2.6);
                                    cairo_curve_to(cr, -3.4, -6.8, 3.8, -7, 3.8, -2.8);
                                    cairo_curve_to(cr, 3.8, 0.2, 0.4, 0.4, 0.4, 2.6);
                                    ink.line(kMark, 2.2);
                                }}));
    rig.add(s);

    // The mark bobs in both animations; its keys are merged into the rig's own.
    nlohmann::json& data = rig.skeletons.back();
    // Goes through the skeleton just added, so nothing else may be added to the rig before this.
    for (auto& a : data["animations"]) {
        const double d = a["duration"].get<double>();
        nlohmann::json keys = nlohmann::json::array();
        // Nine keys make one full wave over any duration: for 2.4 they lie 0.3 apart. At i = 0 the
        // mark is at y 0 and turned by 8 degrees, at i = 2 it is 1.5 up and upright, and i = 8
        // repeats the first pose so that the loop closes. Rounding to three decimals removes the
        // tiny remainders of the sine.
        for (int i = 0; i <= 8; ++i) {
            keys.push_back({{"t", d * i / 8},
                            {"y", std::round(-1.5 * wave(i / 8.0) * 1000) / 1000},
                            {"rotation", std::round(8 * wave(i / 8.0 + 0.25) * 1000) / 1000}});
        }
        // Replaces the whole entry for this bone and leaves the keys of the others as they are.
        a["bones"]["mark"] = keys;
    }
    return rig;
}

} // namespace content::pets
