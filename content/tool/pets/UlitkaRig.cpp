/*
 * Draws and animates a snail as two skeletons: a small pipe, and a body made of foot, head, two
 * eye stalks and a spiral shell. The pipe is added to the rig first, and the body then nests it by
 * skeleton name on a bone that hangs from the shell, so it rocks with the shell. Artwork is drawn
 * by cairo callbacks around each bone's own origin, with negative y pointing up. Nearly all
 * movement comes from one sine helper fed with the phase of a loop, which is what lets the loops
 * close without a jump.
 */
#include "pets/PetRigs.h"
#include "pets/Quadruped.h"

#include <cmath>
#include <numbers>

namespace content::pets {

namespace {

const Rgb kSkin = hex(0x9FCB6B);
const Rgb kShell = hex(0xC98A4A);
const Rgb kSpiral = hex(0x8A5426);
const Rgb kBrass = hex(0x9A9AA6);

// Phase is counted in whole turns: wave(0) and wave(1) are both 0, and wave(0.25) is 1. A loop
// stays seamless when its phase is multiplied by a whole number or shifted by a constant; a factor
// such as 1.5 would make it jump at the end.
double wave(double phase) {
    return std::sin(2 * std::numbers::pi * phase);
}

// The chimney on the shell: its own little skeleton, so the smoke knows where the mouth is.
void addTube(Rig& rig) {
    SkeletonBuilder tube("ulitka_tube", kFactory1Scale);
    // The bone smoke_here carries no picture. It marks the mouth, with the same x of 0.3 as the
    // dark opening, and hangs from the pipe so that it follows the pipe's squash.
    tube.bone("root", "", 0, 0).bone("pipe", "root", 0, 0).bone("smoke_here", "pipe", 0.3, -9.5);
    tube.picture("pipe", rig.part({"ulitka_pipe", {-3.5, -11, 4, 2}, [](const Ink& ink) {
                                       cairo_t* cr = ink.cr();
                                       // The wall narrows from 3.8 units at the base to 3 at the
                                       // top. The rim drawn next spans y -10.4 to -7.8 and so
                                       // hides the wall's upper edge at -8.2.
                                       cairo_move_to(cr, -1.6, 1);
                                       cairo_line_to(cr, -1.2, -8.2);
                                       cairo_line_to(cr, 1.8, -8.2);
                                       cairo_line_to(cr, 2.2, 1);
                                       cairo_close_path(cr);
                                       ink.paint(kBrass);
                                       ink.roundRect(-2.6, -10.4, 5.2, 2.6, 0.8);
                                       ink.paint(darker(kBrass, 0.2));
                                       ink.ellipse(0.3, -10.2, 1.6, 0.6);
                                       ink.flat(hex(0x2A2A30));
                                       cairo_move_to(cr, -0.4, -6.5);
                                       cairo_line_to(cr, -0.3, -1);
                                       ink.line(withAlpha(hex(0xFFFFFF), 0.5), 0.6);
                                   }}));
    AnimationBuilder& puff = tube.animation("idle", 0.6, true, 0.1);
    // Width and height move against each other, so the pipe seems to keep its volume: at phase
    // 0.25 it is 0.95 wide and 1.06 high, at 0.75 it is 1.05 wide and 0.94 high.
    puff.cycle("pipe", 6, [](double ph) {
        return BoneKey{.scaleX = 1 - 0.05 * wave(ph), .scaleY = 1 + 0.06 * wave(ph)};
    });
    tube.defaultAnimation("idle");
    rig.add(tube);
}

// Both stalks share this drawing and differ only in name and colour. The origin is at the base, so
// turning the bone swings the eye. The colour is captured by value because the callback outlives
// this call.
PartArt stalk(const std::string& name, Rgb c) {
    return {name, {-2.5, -8, 2.5, 1}, [c](const Ink& ink) {
                cairo_t* cr = ink.cr();
                cairo_move_to(cr, 0, 0);
                cairo_curve_to(cr, 0.3, -2.5, 0.2, -4.5, 0.4, -5.5);
                ink.line(darker(c, 0.5), 1.5);
                // The same curve again, thinner: 0.8 over 1.5 leaves a dark edge of 0.35 on either
                // side.
                cairo_move_to(cr, 0, 0);
                cairo_curve_to(cr, 0.3, -2.5, 0.2, -4.5, 0.4, -5.5);
                ink.line(c, 0.8);
                ink.eye(0.5, -6, 1.6, 0.5, 0);
            }};
}

} // namespace

Rig makeUlitkaRig() {
    Rig rig;
    addTube(rig);

    SkeletonBuilder s("ulitka", kFactory1Scale);
    // Offsets are relative to the parent bone. The tube, for example, rests at 4 - 2 + 2.5 = 4.5
    // across and -3 - 9.5 - 7.6 = -20.1 up from the root. It sits 8 units from the shell's centre,
    // inside the radius of 9.6, so no gap shows under the pipe.
    s.bone("root", "", 0, 0)
        .bone("foot", "root", 4, -3)
        .bone("head", "foot", 13, -3)
        .bone("stalk_back", "head", 1, -4)
        .bone("stalk_front", "head", 3.5, -4)
        .bone("shell", "foot", -2, -9.5)
        .bone("tube", "shell", 2.5, -7.6);
    // The shadow belongs to the root, not the foot, so it keeps still while the foot stretches.
    // Its shift of 4 matches the foot's own x.
    s.picture("root", rig.part(shadowArt("ulitka_shadow", 17)), 4, 0)
        .picture("stalk_back", rig.part(stalk("ulitka_stalk_back", darker(kSkin, 0.15))))
        .picture("foot", rig.part({"ulitka_foot",
                                   {-18, -6, 20, 5},
                                   [](const Ink& ink) {
                                       cairo_t* cr = ink.cr();
                                       // The tail runs to a point at the left, while the front end
                                       // is rounded at x 16, under the head bone at 13.
                                       cairo_move_to(cr, -16, 2.8);
                                       cairo_curve_to(cr, -12, -0.5, 0, -2, 8, -2);
                                       cairo_curve_to(cr, 12, -2, 16, -3, 16, 0);
                                       cairo_curve_to(cr, 16, 2.5, 12, 3, 4, 3);
                                       cairo_close_path(cr);
                                       ink.paint(kSkin);
                                   }}))
        .picture("head", rig.part({"ulitka_head",
                                   {-5, -7, 8, 5},
                                   [](const Ink& ink) {
                                       cairo_t* cr = ink.cr();
                                       ink.ellipse(1.5, -1, 5, 4.6);
                                       ink.paint(kSkin);
                                       cairo_move_to(cr, 2.5, 1);
                                       cairo_curve_to(cr, 3.5, 2.2, 5, 2.2, 5.8, 0.8);
                                       ink.line(darker(kSkin, 0.55), 0.5);
                                       ink.ellipse(4.8, -0.6, 1, 0.6);
                                       ink.flat(hex(0xF49AA8, 0.8));
                                   }}))
        .picture("shell", rig.part({"ulitka_shell",
                                    {-11, -11, 11, 11},
                                    [](const Ink& ink) {
                                        cairo_t* cr = ink.cr();
                                        ink.circle(0, 0, 9.6);
                                        ink.paint(kShell);
                                        cairo_move_to(cr, 0.6, 0.4);
                                        // The radius grows with the angle, which gives evenly
                                        // spaced turns. The last point, i = 39, has radius 8.58 at
                                        // 12.48 radians, just short of two full turns, and so
                                        // still lies within the shell's radius of 9.6.
                                        for (int i = 1; i < 40; ++i) {
                                            const double a = i * 0.32;
                                            const double r = 0.22 * i;
                                            cairo_line_to(cr, 0.6 + r * std::cos(a),
                                                          0.4 + r * std::sin(a));
                                        }
                                        ink.line(kSpiral, 1.1);
                                        ink.ellipse(-3.5, -5.5, 3, 1.6);
                                        ink.flat(withAlpha(hex(0xFFFFFF), 0.3));
                                    }}))
        .nested("tube", "tube", "ulitka_tube")
        .picture("stalk_front", rig.part(stalk("ulitka_stalk_front", kSkin)));

    AnimationBuilder& idle = s.animation("look_up", 2.4, true, 0.25);
    // Doubling the phase gives two breaths in the 2.4 second loop, 1.2 seconds each.
    idle.cycle("foot", 8, [](double ph) { return BoneKey{.scaleY = 1 + 0.04 * wave(ph * 2)}; });
    idle.cycle("stalk_back", 12, [](double ph) { return BoneKey{.rotation = 8 * wave(ph * 2)}; });
    // The shift of 0.3 puts this stalk ahead of the back one, so the two don't swing as one piece.
    idle.cycle("stalk_front", 12,
               [](double ph) { return BoneKey{.rotation = 8 * wave(ph * 2 + 0.3)}; });
    // Two equal keys at 0.6 and 1.6 hold the raised head for a second. The keys at 2.1 and 2.4
    // match the one at 0, so the head rests before the loop starts again.
    idle.key("head", {.t = 0})
        .key("head", {.t = 0.6, .y = -1, .rotation = -14})
        .key("head", {.t = 1.6, .y = -1, .rotation = -14})
        .key("head", {.t = 2.1})
        .key("head", {.t = 2.4});

    // Crawling: a wave runs along the foot, the shell rocks and the stalks wobble.
    AnimationBuilder& run = s.animation("run", 1.0, true, 0.2);
    // The foot gets longer as it gets flatter: 1.05 by 0.95 at phase 0.25, and the reverse at
    // 0.75.
    run.cycle("foot", 8, [](double ph) {
        return BoneKey{.scaleX = 1 + 0.05 * wave(ph), .scaleY = 1 - 0.05 * wave(ph)};
    });
    run.cycle("shell", 8,
              [](double ph) { return BoneKey{.x = 0.8 * wave(ph), .rotation = 3 * wave(ph)}; });
    // The head makes the same slide as the shell but 0.2 of a cycle earlier, which makes the
    // movement travel along the body.
    run.cycle("head", 8, [](double ph) { return BoneKey{.x = 0.8 * wave(ph + 0.2)}; });
    run.cycle("stalk_back", 8, [](double ph) { return BoneKey{.rotation = 12 * wave(ph)}; });
    // Half a cycle apart from the back stalk: when that one is at 12 degrees, this one is at -12.
    run.cycle("stalk_front", 8, [](double ph) { return BoneKey{.rotation = 12 * wave(ph + 0.5)}; });
    s.defaultAnimation("look_up");
    rig.add(s);
    return rig;
}

} // namespace content::pets
