/*
 * Draws a ghost in a trailing sheet and builds its skeleton with two looping animations, one for
 * waiting and one for running. The bones form a chain: root stays on the ground with the shadow,
 * float carries the hovering, and body carries the arms and the face. Motion put on float
 * therefore lifts the whole ghost but leaves the shadow where it is. The bones are declared first,
 * then the pictures that hang on them, then the animations that move them, and the builder goes
 * into the rig at the end.
 */
#include "pets/PetRigs.h"
#include "pets/Quadruped.h"

#include <cmath>
#include <numbers>

namespace content::pets {

namespace {

const Rgb kSheet = hex(0xF2F5FF);
const Rgb kInk = hex(0x2A2F4A);

// The phase counts whole turns: 0.25 gives 1 and 0.75 gives -1. Phases 0 and 1 give the same
// value, so a motion using a whole multiple of the phase closes its loop without a jump.
double wave(double phase) {
    return std::sin(2 * std::numbers::pi * phase);
}

// The sheet, from the body bone: a round top falling into a wavy hem that trails behind.
void sheet(const Ink& ink) {
    cairo_t* cr = ink.cr();
    cairo_move_to(cr, 10, -10);
    cairo_curve_to(cr, 10, -16, 5, -20, 0, -20);
    cairo_curve_to(cr, -6, -20, -10, -15, -10, -9);
    cairo_curve_to(cr, -10, -3, -13, 2, -19, 5);
    cairo_curve_to(cr, -15, 7.5, -12, 7, -10, 6);
    cairo_curve_to(cr, -9, 9, -6, 9, -5, 7);
    cairo_curve_to(cr, -3, 10, 0, 10, 1, 7.5);
    cairo_curve_to(cr, 3, 10, 6, 10, 7, 7);
    cairo_curve_to(cr, 9, 8.5, 11, 7, 10.5, 4);
    cairo_curve_to(cr, 10.5, 0, 10, -5, 10, -10);
    cairo_close_path(cr);
    ink.paint(kSheet);
}

PartArt arm(const std::string& name, Rgb c) {
    // The colour is captured by value because the lambda outlives this call. The restore comes
    // before the paint: the ellipse keeps its tilt, since cairo stores path points already
    // transformed, while the shade runs down the part's own vertical.
    return {name, {-2, -2, 6, 6}, [c](const Ink& ink) {
                cairo_t* cr = ink.cr();
                cairo_save(cr);
                cairo_translate(cr, 2, 1.6);
                cairo_rotate(cr, 0.8);
                ink.ellipse(0, 0, 3.2, 1.9);
                cairo_restore(cr);
                ink.paint(c);
            }};
}

} // namespace

Rig makeGhostRig() {
    Rig rig;
    SkeletonBuilder s("ghost", kFactory1Scale);
    // The trail of the game streams from the "head" bone, at the middle of the round top.
    s.bone("root", "", 0, 0)
        .bone("float", "root", 0, -3.5)
        .bone("body", "float", 6, -10)
        .bone("arm_back", "body", -6, -3)
        .bone("arm_front", "body", 7, -3)
        .bone("head", "body", 0, -10);
    // The pictures are listed from back to front: shadow, back arm, sheet, front arm, face.
    s.picture("root", rig.part(shadowArt("ghost_shadow", 9)), 4, 0)
        .picture("arm_back", rig.part(arm("ghost_arm_back", darker(kSheet, 0.18))))
        .picture("body", rig.part({"ghost_body", {-20, -21, 12, 11}, sheet}))
        .picture("arm_front", rig.part(arm("ghost_arm_front", kSheet)))
        .picture("head", rig.part({"ghost_face", {-6, -6, 9, 7}, [](const Ink& ink) {
                                       cairo_t* cr = ink.cr();
                                       ink.ellipse(0.5, -1, 1.9, 2.8);
                                       ink.flat(kInk);
                                       ink.ellipse(5.5, -1, 1.9, 2.8);
                                       ink.flat(kInk);
                                       ink.circle(1.1, -2, 0.7);
                                       ink.flat(hex(0xFFFFFF));
                                       ink.circle(6.1, -2, 0.7);
                                       ink.flat(hex(0xFFFFFF));
                                       ink.ellipse(3.2, 3.6, 1.3, 1.6);
                                       ink.flat(kInk);
                                       ink.ellipse(-1.8, 2.2, 1.4, 0.8);
                                       ink.flat(hex(0xFFB0C8, 0.7));
                                       ink.ellipse(8, 2.2, 1.2, 0.8);
                                       ink.flat(hex(0xFFB0C8, 0.7));
                                       (void)cr;
                                   }}));

    AnimationBuilder& idle = s.animation("look_up", 2.4, true, 0.25);
    idle.cycle("float", 12, [](double ph) { return BoneKey{.y = -1.6 * wave(ph)}; });
    // A quarter turn ahead of the hover: the body leans by 3 degrees as the ghost passes its
    // middle height and is upright at the top and bottom.
    idle.cycle("body", 12, [](double ph) { return BoneKey{.rotation = 3 * wave(ph + 0.25)}; });
    idle.cycle("arm_front", 12, [](double ph) { return BoneKey{.rotation = -14 * wave(ph * 2)}; });
    idle.cycle("arm_back", 12,
               [](double ph) { return BoneKey{.rotation = 12 * wave(ph * 2 + 0.3)}; });
    // Two equal keys at 0.5 and 1.6 hold the raised look for 1.1 seconds. The first and last keys
    // are both the rest pose, so the loop joins up.
    idle.key("head", {.t = 0})
        .key("head", {.t = 0.5, .y = -1, .rotation = -14})
        .key("head", {.t = 1.6, .y = -1, .rotation = -14})
        .key("head", {.t = 2.1})
        .key("head", {.t = 2.4});

    AnimationBuilder& run = s.animation("run", 0.8, true, 0.15);
    // The hover stays between -3.2 and -0.8, above the rest height throughout the run.
    run.cycle("float", 8, [](double ph) { return BoneKey{.y = -2 - 1.2 * wave(ph)}; });
    run.cycle("body", 8, [](double ph) { return BoneKey{.rotation = 9 + 2 * wave(ph)}; });
    run.cycle("arm_front", 8, [](double ph) { return BoneKey{.rotation = 40 + 10 * wave(ph)}; });
    run.cycle("arm_back", 8, [](double ph) { return BoneKey{.rotation = 30 + 10 * wave(ph)}; });
    s.defaultAnimation("look_up");
    rig.add(s);
    return rig;
}

} // namespace content::pets
