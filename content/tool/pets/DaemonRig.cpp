/*
 * Builds the flying imp in three layers: drawn parts, a bone tree that places them, and animations
 * that move the bones. The imp and the puff of smoke hang side by side under the root, so a
 * teleport can shrink one while the other grows. Bone keys address bones by name, while slot keys
 * address the puff by its part name; both must match the names given when the skeleton is built.
 * The two teleport clips share their poses at the point where one hands over to the other.
 */
#include "pets/PetRigs.h"
#include "pets/Quadruped.h"

#include <cmath>
#include <numbers>

namespace content::pets {

namespace {

const Rgb kSkin = hex(0xE0443A);
const Rgb kDark = hex(0x8E1E2A);
const Rgb kHorn = hex(0xF2E2C4);
const Rgb kWing = hex(0x5A2040);
const Rgb kPuff = hex(0xB070F0);

// One full sine turn per unit of phase: 0 at phase 0, 1 at 0.25, -1 at 0.75. Multiplying the phase
// by a whole number keeps the start and end of a loop equal.
double wave(double phase) {
    return std::sin(2 * std::numbers::pi * phase);
}

PartArt wing(const std::string& name, Rgb c) {
    // The origin is the shoulder joint, so rotating the wing bone swings the wing around it. The
    // colour is captured by value because the lambda is returned and outlives this call.
    return {name, {-15, -12, 2, 6}, [c](const Ink& ink) {
                cairo_t* cr = ink.cr();
                cairo_move_to(cr, 0, 0);
                cairo_curve_to(cr, -3, -6, -8, -10, -14, -10);
                // Three scallops lead from the wing tip back towards the body along the trailing
                // edge.
                cairo_curve_to(cr, -12.5, -7, -13, -4, -13.5, -1.5);
                cairo_curve_to(cr, -11, -2.5, -10, -1, -9.5, 1);
                cairo_curve_to(cr, -7.5, 0, -6, 1, -5.5, 3);
                cairo_curve_to(cr, -4, 2, -2, 2.5, 0, 0);
                cairo_close_path(cr);
                ink.paint(c);
                cairo_move_to(cr, -0.5, -0.5);
                cairo_line_to(cr, -13, -9);
                ink.line(darker(c, 0.4), 0.6);
            }};
}

PartArt leg(const std::string& name, Rgb c) {
    return {name, {-2.5, -2, 4.5, 9.5}, [c](const Ink& ink) {
                cairo_t* cr = ink.cr();
                cairo_move_to(cr, -1.5, 0);
                cairo_line_to(cr, 1.5, 0);
                cairo_line_to(cr, 1.2, 7);
                cairo_line_to(cr, -1.2, 7);
                cairo_close_path(cr);
                ink.paint(c);
                // The foot starts above the end of the shin at y 7 and is painted over it, hiding
                // the joint. Its sole at 8.4 sets how high the leg bones must sit.
                cairo_move_to(cr, -1.6, 8.4);
                cairo_curve_to(cr, -1.6, 6.2, 1.5, 6, 3.8, 8.4);
                cairo_close_path(cr);
                ink.paint(hex(0x3A2020));
            }};
}

} // namespace

Rig makeDaemonRig() {
    Rig rig;
    // Bone positions are relative to the parent. The front leg's joint lies at -16 - 1 + 8.5 =
    // -8.5, so its sole, 8.4 further down, ends at -0.1, just on the ground. Moving imp or body in
    // y means adjusting the legs as well.
    SkeletonBuilder s("daemon", kFactory1Scale);
    // "imp" carries the whole little devil, so the teleport can spin and shrink it while the
    // puff beside it grows.
    s.bone("root", "", 0, 0)
        .bone("imp", "root", 3, -16)
        .bone("body", "imp", 0, -1)
        .bone("tail", "body", -4, 4)
        .bone("wing_back", "body", -1, -4)
        .bone("wing_front", "body", -3, -3.5)
        .bone("leg_back", "body", -1.6, 8.5)
        .bone("leg_front", "body", 2, 8.5)
        .bone("arm_back", "body", -1, -2)
        .bone("arm_front", "body", 3.5, -2)
        .bone("head", "body", 1, -6)
        .bone("puff", "root", 3, -16);
    // The pictures are listed from back to front: far wing and limbs, body, near limbs, with the
    // puff last so that it covers the imp. The shadow hangs on the root, which no animation here
    // moves, so it stays put while the imp bobs, spins or shrinks.
    s.picture("root", rig.part(shadowArt("daemon_shadow", 10)), 2, 0)
        .picture("wing_back", rig.part(wing("daemon_wing_back", darker(kWing, 0.25))), 0, 0, 18)
        .picture("tail", rig.part({"daemon_tail",
                                   {-15, -10, 2, 3},
                                   [](const Ink& ink) {
                                       cairo_t* cr = ink.cr();
                                       cairo_move_to(cr, 0, 0);
                                       cairo_curve_to(cr, -5, 2, -10, 1, -11, -5);
                                       // A wide dark stroke under a narrower one on the same curve
                                       // leaves a rim of 0.4 on each side; the two curves must
                                       // stay identical.
                                       ink.line(darker(kDark, 0.4), 1.8);
                                       cairo_move_to(cr, 0, 0);
                                       cairo_curve_to(cr, -5, 2, -10, 1, -11, -5);
                                       ink.line(kDark, 1);
                                       // The spade at the tip is painted last and covers the
                                       // curve's end at (-11, -5).
                                       cairo_move_to(cr, -11, -9);
                                       cairo_line_to(cr, -13.5, -4.5);
                                       cairo_line_to(cr, -11, -5.2);
                                       cairo_line_to(cr, -8.5, -4.5);
                                       cairo_close_path(cr);
                                       ink.paint(kDark);
                                   }}))
        .picture("leg_back", rig.part(leg("daemon_leg_back", darker(kSkin, 0.25))))
        .picture("arm_back", rig.part({"daemon_arm_back",
                                       {-2, -2, 3, 8},
                                       [](const Ink& ink) {
                                           ink.roundRect(-1.2, -1, 2.4, 8, 1.2);
                                           ink.paint(darker(kSkin, 0.25));
                                       }}))
        .picture("body", rig.part({"daemon_body",
                                   {-7, -8, 7, 10},
                                   [](const Ink& ink) {
                                       ink.ellipse(0, 1, 5.5, 7.5);
                                       ink.paint(kSkin);
                                       // The lighter belly sits off centre to the right, the side
                                       // the face and feet also point to.
                                       ink.ellipse(1.2, 2.5, 3, 4.5);
                                       ink.flat(hex(0xF07A5A, 0.8));
                                   }}))
        .picture("leg_front", rig.part(leg("daemon_leg_front", kSkin)))
        .picture("wing_front", rig.part(wing("daemon_wing_front", kWing)), 0, 0, -8)
        .picture("head", rig.part({"daemon_head",
                                   {-10, -19, 11, 3},
                                   [](const Ink& ink) {
                                       cairo_t* cr = ink.cr();
                                       for (double x : {-4.0, 4.5}) {
                                           // Mirrors the upper part of each horn so that both lean
                                           // outwards: the tips land at x -7 and 7.5. The base
                                           // points are not mirrored, and the head painted
                                           // afterwards hides them.
                                           const double d = x < 0 ? -1 : 1;
                                           cairo_move_to(cr, x - 2, -9);
                                           cairo_curve_to(cr, x - 1 * d, -12.5, x + 1 * d, -14,
                                                          x + 3 * d, -15.8);
                                           cairo_curve_to(cr, x + 2.6 * d, -14, x + 2.5 * d, -12,
                                                          x + 2.5, -9.5);
                                           cairo_close_path(cr);
                                           ink.paint(kHorn);
                                       }
                                       ink.ellipse(0.5, -6.5, 7.5, 6.8);
                                       ink.paint(kSkin);
                                       // Two separate strokes in one path, both falling towards
                                       // the middle, give the frowning brows.
                                       cairo_move_to(cr, -3, -10);
                                       cairo_line_to(cr, 0.2, -8.2);
                                       cairo_move_to(cr, 7, -10);
                                       cairo_line_to(cr, 4, -8.2);
                                       ink.line(kDark, 0.9);
                                       ink.eye(-0.6, -6.5, 1.9, 0.5, 0, hex(0xF0C020));
                                       ink.eye(4.4, -6.5, 1.9, 0.5, 0, hex(0xF0C020));
                                       // The closing line makes the upper lip straight, so the
                                       // curve below it becomes an open grin.
                                       cairo_move_to(cr, -1, -2.2);
                                       cairo_curve_to(cr, 1, -0.5, 4, -0.5, 6, -2.6);
                                       cairo_close_path(cr);
                                       ink.paint(hex(0x5A1018), 0.5);
                                       // The fang is left open as a path, since a fill closes it
                                       // by itself; it has no outline.
                                       cairo_move_to(cr, 4.2, -2.2);
                                       cairo_line_to(cr, 4.8, -0.8);
                                       cairo_line_to(cr, 5.4, -2.3);
                                       ink.flat(hex(0xFFFFFF));
                                   }}))
        .picture("arm_front", rig.part({"daemon_arm_front",
                                        {-2, -2, 6, 9},
                                        [](const Ink& ink) {
                                            ink.roundRect(-1.2, -1, 2.4, 8, 1.2);
                                            ink.paint(kSkin);
                                            // The hand overlaps the arm's rounded end at y 7. The
                                            // arm behind the body is drawn without one.
                                            ink.circle(0.3, 7.3, 1.7);
                                            ink.paint(kSkin);
                                        }}))
        .picture("puff", rig.part({"daemon_puff", {-13, -13, 13, 13}, [](const Ink& ink) {
                                       // Seven circles of radius 5.5 on a ring of radius 6 reach
                                       // 11.5 from the centre, inside the part's box of 13. They
                                       // are collected into one path and painted together; the
                                       // pale disc then covers the middle.
                                       for (int i = 0; i < 7; ++i) {
                                           const double a = i * 2 * std::numbers::pi / 7;
                                           ink.circle(6 * std::cos(a), 6 * std::sin(a), 5.5);
                                       }
                                       ink.paint(kPuff);
                                       ink.circle(0, 0, 6);
                                       ink.flat(lighter(kPuff, 0.5));
                                       for (int i = 0; i < 4; ++i) {
                                           // Four sparks a quarter turn apart, turned by 0.6
                                           // radians so that they do not line up with the axes.
                                           // They reach 10 + 1.2 = 11.2, still within the puff's
                                           // outer radius.
                                           const double a = 0.6 + i * std::numbers::pi / 2;
                                           ink.circle(10 * std::cos(a), 10 * std::sin(a), 1.2);
                                           ink.flat(hex(0xFFF0A0));
                                       }
                                   }}));

    // Every animation hides or shows the puff itself, so no pose leaks into the next one.
    const auto hidePuff = [](AnimationBuilder& a) { a.slot("daemon_puff", 0, false, 0); };
    // The wings turn in opposite directions by the same angle. flaps is the number of beats per
    // loop and is whole, so the last pose meets the first; both values are captured by value for
    // the sampling function.
    const auto flap = [](AnimationBuilder& a, int flaps, double amp) {
        a.cycle("wing_front", 12,
                [flaps, amp](double ph) { return BoneKey{.rotation = amp * wave(ph * flaps)}; });
        a.cycle("wing_back", 12,
                [flaps, amp](double ph) { return BoneKey{.rotation = -amp * wave(ph * flaps)}; });
    };

    AnimationBuilder& idle = s.animation("idle", 1.6, true, 0.2);
    hidePuff(idle);
    // Two beats in 1.6 seconds make 0.8 seconds a beat. look_up keeps that pace with three beats
    // in 2.4 seconds, so the wings do not change speed between the two.
    flap(idle, 2, 12);
    idle.cycle("body", 8, [](double ph) { return BoneKey{.y = -0.8 * wave(ph * 2)}; });
    idle.cycle("tail", 12, [](double ph) { return BoneKey{.rotation = 10 * wave(ph)}; });
    idle.cycle("arm_front", 8, [](double ph) { return BoneKey{.rotation = -10 * wave(ph)}; });
    // A quarter turn ahead of the tail and arm: the head is at its furthest tilt when they pass
    // through rest, so the parts do not all move in step.
    idle.cycle("head", 8, [](double ph) { return BoneKey{.rotation = 3 * wave(ph + 0.25)}; });

    AnimationBuilder& look = s.animation("look_up", 2.4, true, 0.2);
    hidePuff(look);
    flap(look, 3, 10);
    // The head tilts within 0.6 seconds, holds for one second, returns by 2.1 and rests until the
    // loop ends. Keys with just a time stand for the rest pose, so the first and last agree.
    look.key("head", {.t = 0})
        .key("head", {.t = 0.6, .rotation = -16})
        .key("head", {.t = 1.6, .rotation = -16})
        .key("head", {.t = 2.1})
        .key("head", {.t = 2.4});

    AnimationBuilder& run = s.animation("run", 0.4, true, 0.1);
    hidePuff(run);
    flap(run, 2, 22);
    // Each arm swings against the leg on its own side, and the two legs against each other, as in
    // a normal stride.
    run.cycle("leg_front", 12, [](double ph) { return BoneKey{.rotation = -35 * wave(ph)}; });
    run.cycle("leg_back", 12, [](double ph) { return BoneKey{.rotation = 35 * wave(ph)}; });
    run.cycle("arm_front", 12, [](double ph) { return BoneKey{.rotation = 30 * wave(ph)}; });
    run.cycle("arm_back", 12, [](double ph) { return BoneKey{.rotation = -30 * wave(ph)}; });
    // The absolute value gives two hops per loop, one for each step: at phase 0.25 and at 0.75 the
    // body is 1.2 higher. The lean of 8 degrees is constant.
    run.cycle("body", 12,
              [](double ph) { return BoneKey{.y = -1.2 * std::abs(wave(ph)), .rotation = 8}; });

    // Teleport out: a crouch, then a spin into the puff. The game jumps at the end event.
    AnimationBuilder& out = s.animation("teleport1", 0.5, false, 0);
    // The puff stays hidden during the crouch and appears at 0.18, the moment the imp starts to
    // spin and the puff to grow from 0.2.
    out.slot("daemon_puff", 0, false, 0).slot("daemon_puff", 0.18, true, 1);
    out.key("body", {.t = 0})
        .key("body", {.t = 0.12, .y = 2, .scaleX = 1.1, .scaleY = 0.82})
        .key("body", {.t = 0.2, .y = -2, .scaleX = 0.9, .scaleY = 1.15});
    // The imp's scale multiplies with that of the body below it, so the body can stay in its
    // stretched pose: at 0.05 nothing of it is noticeable.
    out.key("imp", {.t = 0.18})
        .key("imp", {.t = 0.42, .y = -4, .rotation = 360, .scaleX = 0.05, .scaleY = 0.05});
    out.key("puff", {.t = 0.18, .scaleX = 0.2, .scaleY = 0.2})
        .key("puff", {.t = 0.36, .scaleX = 1.15, .scaleY = 1.15})
        .key("puff", {.t = 0.5, .scaleX = 1.3, .scaleY = 1.3});
    // Comes after the imp has shrunk at 0.42 and before the clip ends at 0.5, while the large puff
    // covers the spot. Moving the shrink later means moving this event too.
    out.event(0.44, "teleport1_end");

    // Teleport in: out of the puff, spinning back to full size, a little bounce to land.
    AnimationBuilder& in = s.animation("teleport2", 0.5, false, 0);
    in.slot("daemon_puff", 0, true, 1).slot("daemon_puff", 0.3, false, 0);
    // Starts at the scale of 1.3 with which teleport1 ends, so the puff does not jump in size
    // between the clips. It is hidden at 0.3, just after it has shrunk to 0.1.
    in.key("puff", {.t = 0, .scaleX = 1.3, .scaleY = 1.3})
        .key("puff", {.t = 0.28, .scaleX = 0.1, .scaleY = 0.1});
    // Picks up the height and the scale of 0.05 from the end of teleport1. The angles -360 and 360
    // look the same, and turning from -360 to 0 keeps the spin going in the same direction.
    in.key("imp", {.t = 0, .y = -4, .rotation = -360, .scaleX = 0.05, .scaleY = 0.05})
        .key("imp", {.t = 0.26, .scaleX = 1.12, .scaleY = 1.12})
        .key("imp", {.t = 0.38});
    // The squash starts at 0.26, when the imp is largest at 1.12, and is over by 0.42, so the end
    // event at 0.45 finds each bone at rest.
    in.key("body", {.t = 0.26})
        .key("body", {.t = 0.33, .y = 1.5, .scaleX = 1.1, .scaleY = 0.86})
        .key("body", {.t = 0.42});
    in.event(0.45, "teleport2_end");

    s.defaultAnimation("idle");
    rig.add(s);
    return rig;
}

} // namespace content::pets
