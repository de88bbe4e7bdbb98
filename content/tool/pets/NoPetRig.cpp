/*
 * Builds a two-bone skeleton whose sign bobs above a dashed ellipse that stays on the ground. Both
 * drawings are layered strokes and fills, handed to rig.part and attached to their bones. The two
 * animations move the sign bone alone, leaving root and its spot still.
 */
#include "pets/PetRigs.h"
#include "pets/Quadruped.h"

#include <cmath>
#include <numbers>

namespace content::pets {

namespace {

const Rgb kSign = hex(0xE8463C);
const Rgb kPaw = hex(0x8C8C9C);

double wave(double phase) {
    return std::sin(2 * std::numbers::pi * phase);
}

} // namespace

// Playing without a pet: a paw print struck through, hovering over an empty spot.
Rig makeNoPetRig() {
    Rig rig;
    SkeletonBuilder s("no_pet", kFactory1Scale);
    s.bone("root", "", 0, 0).bone("sign", "root", 4.5, -17);
    s.picture("root",
              rig.part({"no_pet_spot",
                        {-13, -3, 13, 3},
                        [](const Ink& ink) {
                            cairo_t* cr = ink.cr();
                            const double dash[] = {2.2, 1.6};
                            // The dash pattern is state of the cairo context and would carry over
                            // to later strokes, so it is cleared once the ellipse is drawn.
                            cairo_set_dash(cr, dash, 2, 0);
                            ink.ellipse(0, 0, 11, 2.2);
                            ink.line(hex(0x000000, 0.3), 0.8);
                            cairo_set_dash(cr, nullptr, 0, 0);
                        }}),
              4.5, 0)
        .picture(
            "sign",
            rig.part(
                {"no_pet_sign", {-12, -12, 12, 12}, [](const Ink& ink) {
                     cairo_t* cr = ink.cr();
                     ink.circle(0, 0, 10);
                     ink.paint(hex(0xFFFFFF, 0.85), 0.5);
                     // Paw: a pad and four toes.
                     ink.ellipse(0, 2.4, 3.6, 3);
                     ink.paint(kPaw, 0.5);
                     const double toes[4][2] = {{-4, -1.6}, {-1.6, -4.4}, {1.6, -4.4}, {4, -1.6}};
                     for (const auto& t : toes) {
                         ink.ellipse(t[0], t[1], 1.4, 1.8);
                         ink.paint(kPaw, 0.5);
                     }
                     ink.circle(0, 0, 9.6);
                     // The dark stroke of 3 under the red one of 2.2 leaves a rim of 0.4 on each
                     // side.
                     ink.line(darker(kSign, 0.3), 3);
                     ink.circle(0, 0, 9.6);
                     ink.line(kSign, 2.2);
                     // The bar's ends lie about 9.6 from the centre (6.8 times the root of 2), on
                     // the ring's own line.
                     cairo_move_to(cr, -6.8, -6.8);
                     cairo_line_to(cr, 6.8, 6.8);
                     ink.line(darker(kSign, 0.3), 3);
                     cairo_move_to(cr, -6.8, -6.8);
                     cairo_line_to(cr, 6.8, 6.8);
                     ink.line(kSign, 2.2);
                 }}));
    AnimationBuilder& idle = s.animation("look_up", 2.4, true, 0.2);
    idle.cycle("sign", 12, [](double ph) {
        return BoneKey{.y = -1.2 * wave(ph), .rotation = 5 * wave(ph + 0.25)};
    });
    AnimationBuilder& run = s.animation("run", 0.6, true, 0.1);
    // Taking the absolute value gives two hops per loop, with peaks of -2 at phases 0.25 and 0.75,
    // and never lets the sign drop below its rest.
    run.cycle("sign", 8,
              [](double ph) { return BoneKey{.y = -2 * std::abs(wave(ph)), .rotation = 8}; });
    s.defaultAnimation("look_up");
    rig.add(s);
    return rig;
}

} // namespace content::pets
