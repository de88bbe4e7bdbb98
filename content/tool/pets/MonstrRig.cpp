/*
 * Draws a round furry monster with horns and builds its skeleton with a waiting loop and a hopping
 * run. The body bone carries the feet, arms, face and horns, so its bounce and squash pass on to
 * them, while the shadow hangs from root and stays on the ground. One foot drawing and one arm
 * drawing serve both sides, with a darker colour for the back limbs. The run drives the body, feet
 * and arms from the same phase, which keeps the steps in time with the hops.
 */
#include "pets/PetRigs.h"
#include "pets/Quadruped.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content::pets {

namespace {

const Rgb kFur = hex(0xF2C94C);
const Rgb kSpots = hex(0xE39B2E);
const Rgb kHorn = hex(0x7E5BBF);
const Rgb kMouth = hex(0x6A1E2E);

double wave(double phase) {
    return std::sin(2 * std::numbers::pi * phase);
}

// A furry ball: a circle ringed with tufts all the way round.
void furBall(const Ink& ink, double r, int tufts) {
    ink.circle(0, 0, r);
    for (int i = 0; i < tufts; ++i) {
        // 16 tufts stand 22.5 degrees apart. They reach 0.93 r + 0.17 r = 1.1 r, about 14.5 for
        // the radius of 13.2, which the part's box of 16 has to hold.
        const double a = 2 * std::numbers::pi * i / tufts;
        ink.circle(r * 0.93 * std::cos(a), r * 0.93 * std::sin(a), r * 0.17);
    }
    ink.paint(kFur);
}

PartArt foot(const std::string& name, Rgb c) {
    // The origin is near the top of the leg, so the foot swings from there. The leg and the sole
    // are painted separately, and the sole's outline crosses the leg.
    return {name, {-4, -2, 6, 6}, [c](const Ink& ink) {
                ink.roundRect(-2, -1, 4, 5, 1.6);
                ink.paint(c);
                ink.ellipse(1.2, 4.2, 3.6, 1.6);
                ink.paint(c);
            }};
}

PartArt arm(const std::string& name, Rgb c) {
    // Drawn pointing along +x from the shoulder at the origin; the angle given with each picture,
    // 200 for the back arm and 55 for the front one, turns it into place.
    return {name, {-2, -2, 9, 4}, [c](const Ink& ink) {
                cairo_t* cr = ink.cr();
                cairo_move_to(cr, 0, -1.4);
                cairo_curve_to(cr, 3, -1.8, 5.5, -1, 6.5, 0);
                cairo_curve_to(cr, 7.8, -0.6, 8.4, 1.2, 7, 2);
                cairo_curve_to(cr, 5, 2.4, 2, 1.8, 0, 1.4);
                cairo_close_path(cr);
                ink.paint(c);
            }};
}

} // namespace

Rig makeMonstrRig() {
    Rig rig;
    SkeletonBuilder s("monstr", kFactory1Scale);
    // The feet sit at -17 + 11 = -6 and their art reaches 5.8 further down, so the soles stand
    // almost exactly at y 0. Moving the body bone means adjusting the feet too.
    s.bone("root", "", 0, 0)
        .bone("body", "root", 10, -17)
        .bone("foot_back", "body", -5, 11)
        .bone("foot_front", "body", 4, 11)
        .bone("arm_back", "body", -9, 1)
        .bone("arm_front", "body", 9, 4)
        .bone("face", "body", 2, -2)
        .bone("horns", "body", 0, -11);
    s.picture("root", rig.part(shadowArt("monstr_shadow", 15)), 10, 0)
        .picture("foot_back", rig.part(foot("monstr_foot_back", darker(kFur, 0.2))))
        .picture("arm_back", rig.part(arm("monstr_arm_back", darker(kFur, 0.2))), 0, 0, 200)
        .picture("horns",
                 rig.part({"monstr_horns",
                           {-12, -12, 12, 3},
                           [](const Ink& ink) {
                               cairo_t* cr = ink.cr();
                               // d mirrors the horn. The roots lie inside the ball, and the body
                               // picture listed after this one covers them.
                               for (double d : {-1.0, 1.0}) {
                                   cairo_move_to(cr, d * 3, 1);
                                   cairo_curve_to(cr, d * 5, -4, d * 9, -6, d * 10.5, -10.5);
                                   cairo_curve_to(cr, d * 11, -5, d * 9.5, -1, d * 7.5, 1.5);
                                   cairo_close_path(cr);
                                   ink.paint(kHorn);
                               }
                           }}))
        .picture("body", rig.part({"monstr_body",
                                   {-16, -16, 16, 16},
                                   [](const Ink& ink) {
                                       furBall(ink, 13.2, 16);
                                       // Each row is x, y and radius, measured from the middle of
                                       // the ball.
                                       const double spots[4][3] = {
                                           {-7, -5, 2}, {-9, 3, 1.4}, {-4, 8, 1.6}, {8, 7, 1.2}};
                                       for (const auto& p : spots) {
                                           ink.circle(p[0], p[1], p[2]);
                                           ink.flat(kSpots);
                                       }
                                   }}))
        .picture("foot_front", rig.part(foot("monstr_foot_front", kFur)))
        .picture("face", rig.part({"monstr_face",
                                   {-9, -9, 10, 10},
                                   [](const Ink& ink) {
                                       cairo_t* cr = ink.cr();
                                       // The eyes differ in size but look the same way; the last
                                       // colour replaces the default pupil colour.
                                       ink.eye(-2.5, -3.5, 3.1, 0.5, 0, hex(0x3A8A3A));
                                       ink.eye(4.5, -3.8, 2.5, 0.5, 0, hex(0x3A8A3A));
                                       // A wide grin with two teeth.
                                       cairo_move_to(cr, -5, 2.5);
                                       cairo_curve_to(cr, -3, 8.5, 6, 8.5, 8, 2);
                                       cairo_curve_to(cr, 4, 3.6, -1, 3.6, -5, 2.5);
                                       cairo_close_path(cr);
                                       ink.paint(kMouth, 0.7);
                                       // The teeth are painted after the mouth so that they lie on
                                       // it, each hanging from its upper edge at y 3.3 to a tip at
                                       // 5.3.
                                       for (double x : {-1.5, 3.5}) {
                                           cairo_move_to(cr, x - 1.1, 3.3);
                                           cairo_line_to(cr, x + 1.1, 3.4);
                                           cairo_line_to(cr, x, 5.3);
                                           cairo_close_path(cr);
                                           ink.paint(hex(0xFFFFFF), 0.4);
                                       }
                                       ink.ellipse(1.5, 6.3, 2, 0.9);
                                       ink.flat(hex(0xE86A80));
                                   }}))
        .picture("arm_front", rig.part(arm("monstr_arm_front", kFur)), 0, 0, 55);

    AnimationBuilder& idle = s.animation("look_up", 2.4, true, 0.2);
    idle.cycle("body", 8, [](double ph) {
        // The cosine term runs from 0 to 0.6 and back twice per loop, so the body only sinks below
        // its rest height and never rises above it. The two scales change in opposite directions,
        // which keeps the ball's area nearly the same.
        return BoneKey{.y = 0.6 * (1 - std::cos(2 * std::numbers::pi * ph * 2)) / 2,
                       .scaleX = 1 + 0.03 * wave(ph * 2),
                       .scaleY = 1 - 0.03 * wave(ph * 2)};
    });
    idle.cycle("arm_front", 12, [](double ph) { return BoneKey{.rotation = -14 * wave(ph * 2)}; });
    idle.cycle("arm_back", 12, [](double ph) { return BoneKey{.rotation = 10 * wave(ph * 2)}; });
    // The face shifts up over a body that stays put, which reads as the ball tilting back. The
    // horns below use the same key times, so both have to be retimed together.
    idle.key("face", {.t = 0})
        .key("face", {.t = 0.5, .x = 1, .y = -3})
        .key("face", {.t = 1.6, .x = 1, .y = -3})
        .key("face", {.t = 2.1})
        .key("face", {.t = 2.4});
    idle.key("horns", {.t = 0})
        .key("horns", {.t = 0.5, .y = -0.8})
        .key("horns", {.t = 1.6, .y = -0.8})
        .key("horns", {.t = 2.1})
        .key("horns", {.t = 2.4});

    // Waddling hops: the ball bounces, squashes on landing, the feet step in turn.
    AnimationBuilder& run = s.animation("run", 0.5, true, 0.1);
    run.cycle("body", 12, [](double ph) {
        // The absolute value gives two hops per loop, one every 0.25 seconds, while the signed
        // wave in the rotation leans the body to the other side on each hop. On landing `up` is 0
        // and the ball is 6 percent wider and flatter.
        const double up = std::abs(wave(ph));
        return BoneKey{.y = -3 * up,
                       .rotation = 5 * wave(ph),
                       .scaleX = 1 + 0.06 * (1 - up),
                       .scaleY = 1 - 0.06 * (1 - up)};
    });
    run.cycle("foot_front", 12, [](double ph) {
        // The foot rides on the body, so a positive y lets it hang back towards the ground. At
        // phase 0.25 the body is at -3 and this foot at +1.8, 1.2 above its rest, while the back
        // foot is 3.6 above; at 0.75 they change roles.
        return BoneKey{.x = 2 * wave(ph), .y = 2.4 * std::max(0.0, wave(ph)) - 0.6};
    });
    run.cycle("foot_back", 12, [](double ph) {
        return BoneKey{.x = -2 * wave(ph), .y = 2.4 * std::max(0.0, -wave(ph)) - 0.6};
    });
    // The arms swing by equal and opposite angles, in time with the steps.
    run.cycle("arm_front", 12, [](double ph) { return BoneKey{.rotation = -25 * wave(ph)}; });
    run.cycle("arm_back", 12, [](double ph) { return BoneKey{.rotation = 25 * wave(ph)}; });
    s.defaultAnimation("look_up");
    rig.add(s);
    return rig;
}

} // namespace content::pets
