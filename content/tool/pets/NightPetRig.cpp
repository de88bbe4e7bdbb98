/*
 * Draws a winged, big-eared pet as vector parts and animates it on a small bone tree. Each drawing
 * goes through rig.part, the result is attached to a bone by the SkeletonBuilder, and rig.add
 * takes the finished builder. The bones nest as root, hover, body, so the hovering lifts the whole
 * pet while the shadow stays with root. Both animations call the same flap lambda for wings, hover
 * and feet, then put their own body and face motion on top.
 */
#include "pets/PetRigs.h"
#include "pets/Quadruped.h"

#include <array>
#include <cmath>
#include <numbers>

namespace content::pets {

namespace {

const Rgb kFur = hex(0x5B4A8A);
const Rgb kBelly = hex(0x9C8CCB);
const Rgb kWing = hex(0x3A2D5E);
const Rgb kMembrane = hex(0x7A5FA8);

// One unit of phase is a full turn: wave(0.25) is 1, wave(0.75) is -1 and whole numbers give 0.
// Multiplying the phase by a whole number therefore keeps a loop seamless.
double wave(double phase) {
    return std::sin(2 * std::numbers::pi * phase);
}

// A bat wing spread out to the right of its shoulder; the left one is the same, mirrored.
void wingShape(const Ink& ink) {
    cairo_t* cr = ink.cr();
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, 5, -7, 13, -10, 20, -8);
    cairo_curve_to(cr, 19, -4, 19, -1, 20, 2);
    cairo_curve_to(cr, 17, 0, 14.5, 1, 13.5, 4);
    cairo_curve_to(cr, 11, 1.5, 8, 2.5, 7, 5.5);
    cairo_curve_to(cr, 5, 3, 2, 3, 0, 3);
    cairo_close_path(cr);
    ink.paint(kMembrane);
    // The finger bones run from the shoulder to the wing's points.
    const std::array<std::array<double, 2>, 3> tips = {{{20, -8}, {13.5, 4}, {7, 5.5}}};
    // The 0.95 stops each bone short of its point, so (20, -8) ends at (19, -7.6), inside the
    // membrane's outline. The three segments gather in one path and are stroked together after the
    // loop.
    for (const auto& p : tips) {
        cairo_move_to(cr, 0.5, 0.5);
        cairo_line_to(cr, p[0] * 0.95, p[1] * 0.95);
    }
    ink.line(kWing, 0.7);
}

// The two boxes mirror each other, -21 to 1 and -1 to 21, just as the drawing is mirrored by a
// negative x scale. The box decides the picture's size and pivot, so it has to grow along with
// wingShape if the wing gets larger.
PartArt wing(const std::string& name, bool left) {
    return {name, {left ? -21.0 : -1.0, -10, left ? 1.0 : 21.0, 7}, [left](const Ink& ink) {
                cairo_save(ink.cr());
                if (left) {
                    cairo_scale(ink.cr(), -1, 1);
                }
                wingShape(ink);
                cairo_restore(ink.cr());
            }};
}

} // namespace

Rig makeNightPetRig() {
    Rig rig;
    SkeletonBuilder s("night_pet", kFactory1Scale);
    s.bone("root", "", 0, 0)
        .bone("hover", "root", 0, 0)
        .bone("body", "hover", 9, -13.5)
        .bone("wing_left", "body", -5, -2)
        .bone("wing_right", "body", 5, -2)
        .bone("feet", "body", 0, 6)
        .bone("face", "body", 1, -1);
    s.picture("root", rig.part(shadowArt("night_pet_shadow", 12)), 9, 0)
        .picture("wing_left", rig.part(wing("night_pet_wing_left", true)))
        .picture("wing_right", rig.part(wing("night_pet_wing_right", false)))
        .picture("feet", rig.part({"night_pet_feet",
                                   {-4, -1, 4, 4},
                                   [](const Ink& ink) {
                                       ink.ellipse(-2, 1.5, 1.2, 1.8);
                                       ink.paint(kWing);
                                       ink.ellipse(2, 1.5, 1.2, 1.8);
                                       ink.paint(kWing);
                                   }}))
        .picture("body", rig.part({"night_pet_body",
                                   {-10, -16, 10, 9},
                                   [](const Ink& ink) {
                                       cairo_t* cr = ink.cr();
                                       // Big ears first, then the fuzzy round body.
                                       for (double d : {-1.0, 1.0}) {
                                           // The ears come before the body so that it covers their
                                           // inner corners: (2.5, -6) lies 6.5 from the centre,
                                           // under the circle of radius 7.6.
                                           cairo_move_to(cr, d * 2.5, -6);
                                           cairo_line_to(cr, d * 6.5, -14.5);
                                           cairo_line_to(cr, d * 7.5, -4);
                                           cairo_close_path(cr);
                                           ink.paint(kFur);
                                           cairo_move_to(cr, d * 3.8, -6.5);
                                           cairo_line_to(cr, d * 6.3, -12);
                                           cairo_line_to(cr, d * 6.6, -5.5);
                                           cairo_close_path(cr);
                                           ink.flat(hex(0xD08AB0));
                                       }
                                       ink.circle(0, 0, 7.6);
                                       for (int i = 0; i < 9; ++i) {
                                           // Nine tufts run from 27 to 153 degrees, which is the
                                           // lower edge because y grows downwards. Each reaches 7
                                           // + 1.6 = 8.6 from the centre, one unit beyond the body
                                           // but still inside the box's bottom at 9. They share
                                           // one path with the body circle and are painted with
                                           // it.
                                           const double a =
                                               std::numbers::pi * (0.15 + 0.7 * i / 8.0);
                                           ink.circle(7 * std::cos(a), 7 * std::sin(a), 1.6);
                                       }
                                       ink.paint(kFur);
                                       ink.ellipse(0, 3, 4.2, 3.6);
                                       ink.flat(kBelly);
                                   }}))
        .picture("face", rig.part({"night_pet_face", {-6, -6, 6, 5}, [](const Ink& ink) {
                                       cairo_t* cr = ink.cr();
                                       ink.eye(-2.6, -1.8, 2.4, 0.3, 0, hex(0xE0A020));
                                       ink.eye(2.6, -1.8, 2.4, 0.3, 0, hex(0xE0A020));
                                       cairo_move_to(cr, -1.6, 2);
                                       cairo_curve_to(cr, -0.5, 3.2, 0.5, 3.2, 1.6, 2);
                                       ink.line(hex(0x2A1A3A), 0.6);
                                       cairo_move_to(cr, -1, 2.4);
                                       cairo_line_to(cr, -0.6, 3.6);
                                       cairo_line_to(cr, -0.2, 2.6);
                                       ink.flat(hex(0xFFFFFF));
                                   }}));

    // Here flaps is the number of wing beats per loop and must be whole, or the wings would jump
    // where the loop restarts. The wings turn by opposite angles to stay mirrored, while both
    // stretch between 0.8 and 1.2 in height.
    const auto flap = [](AnimationBuilder& a, int flaps, double amp) {
        a.cycle("wing_left", 16, [flaps, amp](double ph) {
            return BoneKey{.rotation = -amp * wave(ph * flaps),
                           .scaleY = 1 - 0.2 * wave(ph * flaps)};
        });
        a.cycle("wing_right", 16, [flaps, amp](double ph) {
            return BoneKey{.rotation = amp * wave(ph * flaps),
                           .scaleY = 1 - 0.2 * wave(ph * flaps)};
        });
        // The quarter-turn shift starts the loop at y = 0, the lowest point. From there the pet
        // rises to -3 and returns once per beat, so it never sinks below its resting height.
        a.cycle("hover", 16,
                [flaps](double ph) { return BoneKey{.y = -1.5 + 1.5 * wave(ph * flaps + 0.25)}; });
        a.cycle("feet", 16, [](double ph) { return BoneKey{.rotation = 8 * wave(ph)}; });
    };

    AnimationBuilder& idle = s.animation("look_up", 2.4, true, 0.2);
    flap(idle, 4, 22);
    // Equal keys at 0.5 and 1.6 hold the raised face. The body's tilt uses the same times, so they
    // must be retimed together. The last two keys repeat the starting pose, which lets the loop
    // join up.
    idle.key("face", {.t = 0})
        .key("face", {.t = 0.5, .y = -1.6})
        .key("face", {.t = 1.6, .y = -1.6})
        .key("face", {.t = 2.1})
        .key("face", {.t = 2.4});
    idle.key("body", {.t = 0})
        .key("body", {.t = 0.5, .rotation = -8})
        .key("body", {.t = 1.6, .rotation = -8})
        .key("body", {.t = 2.1})
        .key("body", {.t = 2.4});

    AnimationBuilder& run = s.animation("run", 0.6, true, 0.1);
    // Three beats in 0.6 make 5 per second, against 4 in 2.4, or about 1.7, while looking up. The
    // body leans forward between 9 and 15 degrees throughout.
    flap(run, 3, 30);
    run.cycle("body", 8, [](double ph) { return BoneKey{.rotation = 12 + 3 * wave(ph)}; });
    run.cycle("face", 8, [](double) { return BoneKey{.x = 1}; });
    s.defaultAnimation("look_up");
    rig.add(s);
    return rig;
}

} // namespace content::pets
