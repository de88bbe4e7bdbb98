/*
 * Builds the rig of a gift box that hops while it waits and then bursts open. Each picture is
 * drawn around its own bone's origin, and the bones place the pictures on the play field. "idle"
 * loops with the light and sparks hidden; "open" plays once, with bone keys moving the pieces
 * while slot keys show and fade them at matching times. Bone keys go by the bone's name, such as
 * "glow", and slot keys by the picture's name, such as "present_glow", so the two must be kept in
 * step by hand.
 */
#include "pets/GiftBox.h"
#include "pets/PetRigs.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content::pets {

namespace {

constexpr double kLine = 3;
const Rgb kPaper = hex(0x4F9BE8);
const Rgb kRibbon = hex(0xFFD24A);
// The box is drawn upwards from its bone: its foot is at y = 0 and its top at -kH, which is where
// the lid's bone sits.
constexpr double kW = 190;
constexpr double kH = 180;

double wave(double phase) {
    return std::sin(2 * std::numbers::pi * phase);
}

} // namespace

Rig makePresentRig() {
    Rig rig;
    SkeletonBuilder s("present_anim", kFactory2Scale);
    // Origin: the play field's top left corner. The box stands in the middle of the screen, where
    // the amount won is written once it has opened.
    s.bone("root", "", 0, 0)
        .bone("glow", "root", 480, 190)
        .bone("box", "root", 480, 360)
        .bone("lid", "box", 0, -kH)
        .bone("sparks", "root", 480, 250);
    // The order of these calls sets what covers what: the light lies behind the box, the lid over
    // the body, and the sparks in front of all.
    s.picture("glow", rig.part({"present_glow",
                                {-260, -260, 260, 260},
                                [](const Ink& ink) {
                                    drawRays(ink, 255, 16, hex(0xFFF3A0, 0.85));
                                    ink.circle(0, 0, 70);
                                    ink.flat(hex(0xFFFFFF, 0.35));
                                }}))
        .picture("root",
                 rig.part({"present_shadow",
                           {-130, -20, 130, 20},
                           [](const Ink& ink) { ink.shadow(0, 0, 125, 16); }}),
                 480, 362)
        .picture("box",
                 rig.part({"present_box",
                           {-kW / 2 - 6, -kH - 4, kW / 2 + 6, 6},
                           [](const Ink& ink) {
                               // The body only; the lid is a part of its own.
                               const double lidH = kH * 0.22;
                               // With kH = 180, lidH is 39.6, so the body runs from y = -148.32
                               // down to 0. The ribbon starts lower, at -140.4, and stops 1.5
                               // above the foot, so half the line width stays clear of it.
                               ink.roundRect(-kW / 2, -kH + lidH * 0.8, kW, kH - lidH * 0.8, 8);
                               ink.paint(kPaper, kLine);
                               ink.roundRect(-kW * 0.08, -kH + lidH, kW * 0.16,
                                             kH - lidH - kLine * 0.5, 0);
                               ink.flat(kRibbon);
                               ink.roundRect(-kW / 2 + 10, -kH + lidH + 8, 18, kH - lidH - 24, 8);
                               ink.flat(hex(0xFFFFFF, 0.18));
                           }}))
        .picture("lid", rig.part({"present_lid",
                                  {-kW * 0.6, -kW * 0.36, kW * 0.6, kH * 0.24},
                                  [](const Ink& ink) {
                                      // Seen from the lid's bone the box hangs below, so kH / 2 is
                                      // the middle of the box and not of the lid.
                                      drawGiftLid(ink, 0, kH / 2, kW, kH, kPaper, kRibbon, kLine);
                                  }}))
        .picture("sparks", rig.part({"present_sparks", {-230, -230, 230, 230}, [](const Ink& ink) {
                                         cairo_t* cr = ink.cr();
                                         const Rgb colours[] = {hex(0xFF6B8A), hex(0xFFD24A),
                                                                hex(0x6BCB77), hex(0x4FD1C5),
                                                                hex(0xB57BE8)};
                                         for (int i = 0; i < 14; ++i) {
                                             const double a = i * 2 * std::numbers::pi / 14 + 0.2;
                                             const double r = 150 + 50 * (i % 3);
                                             cairo_save(cr);
                                             // Moving out first and turning afterwards leaves each
                                             // strip pointing away from the centre. Colour repeats
                                             // every 5 and distance every 3, so no two of the 14
                                             // strips share both.
                                             cairo_translate(cr, r * std::cos(a), r * std::sin(a));
                                             cairo_rotate(cr, a);
                                             ink.roundRect(-9, -4, 18, 8, 3);
                                             ink.paint(colours[i % 5], 2);
                                             cairo_restore(cr);
                                         }
                                     }}));

    // Waiting: the box hops on the spot and its lid rattles, asking to be opened.
    AnimationBuilder& idle = s.animation("idle", 1.6, true, 0.2);
    // Slots without keys count as visible, so both effects have to be switched off here.
    idle.slot("present_glow", 0, false, 0).slot("present_sparks", 0, false, 0);
    idle.cycle("box", 16, [](double ph) {
        // Cutting off the negative half of the wave leaves two hops per loop with a rest after
        // each. At ph = 0.125 the box is 10 up and unsquashed; at 0.375 it sits at 1.04 by 0.96,
        // and after the second, at 0.875, at only 1.02 by 0.98.
        const double hop = std::max(0.0, wave(ph * 2));
        return BoneKey{.y = -10 * hop,
                       .scaleX = 1 + 0.04 * (1 - hop) * (ph < 0.5 ? 1 : 0.5),
                       .scaleY = 1 - 0.04 * (1 - hop) * (ph < 0.5 ? 1 : 0.5)};
    });
    idle.cycle("lid", 16, [](double ph) {
        return BoneKey{.y = -3 * std::max(0.0, wave(ph * 4)), .rotation = 2 * wave(ph * 2)};
    });

    // Opening: harder and harder shakes, a squash, the lid flies off, light bursts out.
    AnimationBuilder& open = s.animation("open", 1.5, false, 0);
    // PoseComposer doesn't blend slot keys, so each fade is a row of steps. The light is off until
    // 0.75, at half strength until 0.85 and full from there.
    open.slot("present_glow", 0, false, 0)
        .slot("present_glow", 0.75, true, 0.5)
        .slot("present_glow", 0.85, true, 1);
    open.slot("present_sparks", 0, false, 0)
        .slot("present_sparks", 0.75, true, 1)
        .slot("present_sparks", 1.2, true, 0.6)
        .slot("present_sparks", 1.35, true, 0.3)
        .slot("present_sparks", 1.45, false, 0);
    // The lid is still in flight while it fades, and disappears at 1.4, just as its last bone key
    // is reached.
    open.slot("present_lid", 0, true, 1)
        .slot("present_lid", 1.1, true, 0.6)
        .slot("present_lid", 1.25, true, 0.3)
        .slot("present_lid", 1.4, false, 0);
    open.key("box", {.t = 0});
    // The shakes change sides and grow: 2.3 degrees at 0.07, up to -7.9 at 0.56. The key at 0.62
    // then sets the box upright before the squash.
    for (int i = 1; i <= 8; ++i) {
        const double a = i % 2 == 0 ? -1 : 1;
        open.key("box", {.t = 0.07 * i, .rotation = a * (1.5 + 0.8 * i), .tween = "linear"});
    }
    open.key("box", {.t = 0.62})
        .key("box", {.t = 0.72, .scaleX = 1.12, .scaleY = 0.84})
        .key("box", {.t = 0.82, .scaleX = 0.94, .scaleY = 1.08})
        .key("box", {.t = 0.95});
    // The lid's bone hangs from the box, so it follows the shakes and the squash as well. Its own
    // keys only add a dip of 8 and then the flight up and to the right.
    open.key("lid", {.t = 0.72})
        .key("lid", {.t = 0.8, .y = 8})
        .key("lid", {.t = 1.4, .x = 150, .y = -300, .rotation = 55});
    // The light and the sparks start small at 0.75, the moment their slots turn visible, so they
    // seem to burst out of the box.
    open.key("glow", {.t = 0.75, .scaleX = 0.2, .scaleY = 0.2})
        .key("glow", {.t = 1.0, .scaleX = 1.1, .scaleY = 1.1})
        .key("glow", {.t = 1.5, .rotation = 20, .scaleX = 1, .scaleY = 1});
    open.key("sparks", {.t = 0.75, .scaleX = 0.2, .scaleY = 0.2})
        .key("sparks", {.t = 1.45, .rotation = 30, .scaleX = 1.25, .scaleY = 1.25});
    // Fires when the box is back in its rest shape, while the lid, light and sparks are still
    // moving.
    open.event(0.95, "opened");

    s.defaultAnimation("idle");
    rig.add(s);
    return rig;
}

} // namespace content::pets
