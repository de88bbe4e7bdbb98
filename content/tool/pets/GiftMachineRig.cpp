/*
 * Draws a gift machine with a glass dome, a crank and a hatch, and rigs it with an idle loop and a
 * one-shot "give" animation. Everything but the shadow hangs from the machine bone, so shaking
 * that bone moves the dome, the gifts and the lights with it. The glass is split into a back and a
 * front picture with the gifts between them. The prize and the flash are hidden except during
 * "give", whose slot switches, bone keys and event share one timeline: a time changed in one of
 * them usually has to change in the others too.
 */
#include "pets/GiftBox.h"
#include "pets/PetRigs.h"

#include <array>
#include <cmath>
#include <numbers>

namespace content::pets {

namespace {

// Drawn at one pixel per unit on a 960 x 540 screen: outlines are thicker than the pets'.
constexpr double kLine = 2.6;
const Rgb kBody = hex(0xD8343F);
const Rgb kGold = hex(0xF2C14E);
const Rgb kGlass = hex(0xBFE6FF);
const Rgb kHatch = hex(0x3A1622);
const std::array<Rgb, 6> kPapers = {hex(0x4FA3E8), hex(0x6BCB77), hex(0xFFB347),
                                    hex(0xB57BE8), hex(0xFF6B8A), hex(0x4FD1C5)};

// The glass dome's radius and centre, from the machine bone (the middle of its foot).
constexpr double kDomeR = 128;
// With the machine bone at y 440 the dome's centre lies at 148. At scale 0.82 its radius is about
// 105, so the top is near y 43 and the cap's ball ends near y 10; at full size the ball would end
// at -20, off the stage.
constexpr double kDomeY = -292;
// The dome is drawn at full size and shown smaller, so that the cap stays on a 540-high stage.
constexpr double kDomeScale = 0.82;

void body(const Ink& ink) {
    cairo_t* cr = ink.cr();
    cairo_move_to(cr, -132, -200);
    cairo_line_to(cr, 132, -200);
    cairo_line_to(cr, 160, -8);
    cairo_curve_to(cr, 160, 0, 156, 2, 150, 2);
    cairo_line_to(cr, -150, 2);
    cairo_curve_to(cr, -156, 2, -160, 0, -160, -8);
    cairo_close_path(cr);
    ink.paint(kBody, kLine);
    // Gold band under the dome, a foot plate, the hatch the prizes come out of.
    ink.roundRect(-150, -212, 300, 26, 10);
    ink.paint(kGold, kLine);
    ink.roundRect(-170, -18, 340, 22, 8);
    ink.paint(darker(kBody, 0.3), kLine);
    ink.roundRect(-78, -178, 156, 98, 22);
    ink.paint(kGold, kLine);
    // The hatch is tinted glass: what stands behind the machine (a new pet's rays) glows through.
    cairo_save(cr);
    // CLEAR wipes the red and gold already painted here down to transparent. Without it the tint
    // would lie on gold and nothing behind could show. The restore brings back the normal operator
    // for what follows.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    ink.roundRect(-66, -168, 132, 82, 16);
    cairo_fill(cr);
    cairo_restore(cr);
    // The fill above consumed the path, so the same rectangle is built again for the tint.
    ink.roundRect(-66, -168, 132, 82, 16);
    ink.paint(withAlpha(kHatch, 0.6), kLine * 0.6);
    ink.roundRect(-60, -100, 120, 10, 4);
    ink.flat(darker(kHatch, 0.3));
    // A star on the front and the coin slot.
    cairo_move_to(cr, 0, -62);
    for (int i = 0; i < 10; ++i) {
        // The points are 36 degrees apart, beginning straight up; even ones are tips at radius 22
        // and odd ones notches at radius 9.
        const double a = std::numbers::pi * (i / 5.0 - 0.5);
        const double r = i % 2 == 0 ? 22 : 9;
        cairo_line_to(cr, r * std::cos(a), -44 + r * std::sin(a));
    }
    cairo_close_path(cr);
    ink.paint(kGold, kLine);
    ink.roundRect(88, -150, 30, 44, 8);
    ink.paint(darker(kBody, 0.25), kLine);
    ink.roundRect(100, -144, 6, 32, 3);
    ink.flat(hex(0x1A0A10));
}

void domeBack(const Ink& ink) {
    // No outline here: domeFront strokes the rim over the gifts.
    ink.circle(0, 0, kDomeR);
    ink.flat(withAlpha(darker(kGlass, 0.35), 0.55));
}

void gifts(const Ink& ink) {
    // Each row is x, y, width and height. The heap is listed from the bottom up, so later boxes
    // overlap the ones beneath them.
    const double boxes[][4] = {{-78, 70, 58, 50},  {-18, 78, 62, 46}, {48, 72, 60, 52},
                               {92, 40, 44, 40},   {-95, 22, 44, 42}, {-44, 28, 56, 48},
                               {16, 24, 54, 50},   {66, -8, 50, 46},  {-70, -22, 48, 44},
                               {-14, -26, 58, 50}, {40, -56, 46, 42}, {-38, -68, 44, 40}};
    for (std::size_t i = 0; i < std::size(boxes); ++i) {
        const auto& b = boxes[i];
        // Paper repeats after 6 boxes and ribbons after 2, so box 6 looks like box 0 and the
        // twelve boxes show six designs.
        const Rgb paper = kPapers[i % kPapers.size()];
        const Rgb ribbon = i % 2 == 0 ? hex(0xFFF3B0) : hex(0xE8343F);
        drawGiftBox(ink, b[0], b[1], b[2], b[3], paper, ribbon, kLine * 0.8);
    }
}

void domeFront(const Ink& ink) {
    cairo_t* cr = ink.cr();
    ink.circle(0, 0, kDomeR);
    ink.line(darker(kGlass, 0.55), kLine);
    cairo_new_sub_path(cr);
    // The angles 1.1 pi to 1.45 pi lie on the upper left, as y grows downwards: a highlight inside
    // the rim.
    cairo_arc(cr, 0, 0, kDomeR * 0.82, std::numbers::pi * 1.1, std::numbers::pi * 1.45);
    ink.line(withAlpha(hex(0xFFFFFF), 0.7), 12);
    ink.ellipse(kDomeR * 0.45, -kDomeR * 0.5, 10, 16);
    ink.flat(withAlpha(hex(0xFFFFFF), 0.5));
}

void cap(const Ink& ink) {
    cairo_t* cr = ink.cr();
    ink.roundRect(-34, -10, 68, 22, 8);
    ink.paint(kBody, kLine);
    ink.circle(0, -24, 16);
    ink.paint(kGold, kLine);
    cairo_move_to(cr, -6, -30);
    cairo_line_to(cr, -2, -34);
    ink.line(withAlpha(hex(0xFFFFFF), 0.8), 3);
}

void crank(const Ink& ink) {
    cairo_t* cr = ink.cr();
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 0, -48);
    ink.line(darker(kGold, 0.5), 12);
    // The arm is stroked twice along the same segment, 12 wide in dark gold and then 7 wide in
    // gold, which leaves a dark edge of 2.5 on both sides. The path is rebuilt because the first
    // stroke consumed it.
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 0, -48);
    ink.line(kGold, 7);
    ink.circle(0, -52, 12);
    ink.paint(kBody, kLine);
    ink.circle(0, 0, 14);
    ink.paint(kGold, kLine);
}

// A ring of bulbs round the dome's foot; `lit` picks every other one.
void bulbs(const Ink& ink, bool lit) {
    for (int i = 0; i < 11; ++i) {
        const double x = -125 + 25 * i;
        // With `lit` true the six even bulbs glow, with false the five odd ones. All eleven are
        // drawn either way, so one of the two pictures has to be visible or the bulbs vanish.
        const bool on = (i % 2 == 0) == lit;
        if (on) {
            ink.circle(x, 0, 11);
            ink.flat(withAlpha(hex(0xFFF6A0), 0.45));
        }
        ink.circle(x, 0, 6);
        ink.paint(on ? hex(0xFFF3A0) : hex(0xA8743A), kLine * 0.6);
    }
}

} // namespace

Rig makeGiftMachineRig() {
    Rig rig;
    SkeletonBuilder s("giftmachine", kFactory2Scale);
    // The skeleton's origin is the top left corner of the play field; the hatch's floor lies at
    // y 350, where the lottery shows the drawn character or pet.
    s.bone("root", "", 0, 0)
        .bone("machine", "root", 480, 440)
        .bone("dome", "machine", 0, kDomeY, 0, kDomeScale)
        .bone("gifts", "dome", 0, 0)
        .bone("cap", "dome", 0, -kDomeR)
        .bone("crank", "machine", 166, -112)
        .bone("bulbs", "machine", 0, -199)
        .bone("prize", "machine", 0, -122)
        .bone("flash", "machine", 0, -128);
    // The pictures are listed from back to front. The body comes after the dome, so the gold band
    // covers the foot of the glass, and the prize and the flash come after the body to appear in
    // front of the hatch. The dome and bulbs bones carry two pictures each, and the second one is
    // given a slot name of its own.
    s.picture("root",
              rig.part({"giftmachine_shadow",
                        {-200, -26, 200, 26},
                        [](const Ink& ink) { ink.shadow(0, 0, 190, 20); }}),
              480, 442)
        .picture("dome", rig.part({"giftmachine_dome_back",
                                   {-kDomeR - 4, -kDomeR - 4, kDomeR + 4, kDomeR + 4},
                                   domeBack}))
        .picture("gifts", rig.part({"giftmachine_gifts", {-125, -100, 125, 110}, gifts}))
        .picture("dome",
                 rig.part({"giftmachine_dome_front",
                           {-kDomeR - 8, -kDomeR - 8, kDomeR + 8, kDomeR + 8},
                           domeFront}),
                 0, 0, 0, "giftmachine_dome_front")
        .picture("cap", rig.part({"giftmachine_cap", {-40, -44, 40, 16}, cap}))
        .picture("crank", rig.part({"giftmachine_crank", {-20, -70, 20, 20}, crank}))
        .picture("machine", rig.part({"giftmachine_body", {-176, -218, 176, 8}, body}))
        .picture("bulbs", rig.part({"giftmachine_bulbs_a",
                                    {-140, -14, 140, 14},
                                    [](const Ink& ink) { bulbs(ink, true); }}))
        .picture("bulbs",
                 rig.part({"giftmachine_bulbs_b",
                           {-140, -14, 140, 14},
                           [](const Ink& ink) { bulbs(ink, false); }}),
                 0, 0, 0, "giftmachine_bulbs_b")
        .picture("prize", rig.part({"giftmachine_prize",
                                    {-40, -50, 40, 40},
                                    [](const Ink& ink) {
                                        drawGiftBox(ink, 0, 0, 64, 70, hex(0xFF6B8A), hex(0xFFF3B0),
                                                    kLine);
                                    }}))
        .picture("flash",
                 rig.part({"giftmachine_flash", {-130, -130, 130, 130}, [](const Ink& ink) {
                               drawRays(ink, 128, 14, hex(0xFFF3A0, 0.9));
                               ink.circle(0, 0, 40);
                               ink.flat(hex(0xFFFFFF, 0.7));
                           }}));

    // Waiting: the bulbs take turns.
    AnimationBuilder& idle = s.animation("idle", 1.2, true, 0.2);
    idle.slot("giftmachine_prize", 0, false, 0).slot("giftmachine_flash", 0, false, 0);
    // The two bulb pictures swap at 0.6, half of the loop, so exactly one of them shows at a time.
    idle.slot("giftmachine_bulbs_a", 0, true).slot("giftmachine_bulbs_a", 0.6, false, 0);
    idle.slot("giftmachine_bulbs_b", 0, false, 0).slot("giftmachine_bulbs_b", 0.6, true);
    idle.cycle("gifts", 6,
               [](double ph) { return BoneKey{.y = -1.5 * std::sin(2 * std::numbers::pi * ph)}; });

    // Giving: the crank turns twice while the machine shakes and the gifts tumble, then a gift
    // pops up in the hatch and bursts open there: the moment the lottery pays and draws.
    AnimationBuilder& give = s.animation("give", 2.3, false, 0);
    // The prize shows from 1.05 to 1.75 and the flash from 1.7 to 2.26; the short overlap lets the
    // burst cover the moment the box disappears.
    give.slot("giftmachine_prize", 0, false, 0)
        .slot("giftmachine_prize", 1.05, true)
        .slot("giftmachine_prize", 1.75, false, 0);
    give.slot("giftmachine_flash", 0, false, 0)
        .slot("giftmachine_flash", 1.7, true, 1)
        .slot("giftmachine_flash", 1.9, true, 0.75)
        .slot("giftmachine_flash", 2.05, true, 0.45)
        .slot("giftmachine_flash", 2.18, true, 0.2)
        .slot("giftmachine_flash", 2.26, false, 0);
    // Fifteen steps of 0.15 swap the bulbs four times as fast as in idle. The last step, at 2.1,
    // leaves picture a lit, which is also how idle begins.
    for (int i = 0; i < 15; ++i) {
        const double t = 0.15 * i;
        give.slot("giftmachine_bulbs_a", t, i % 2 == 0, i % 2 == 0 ? 1 : 0);
        give.slot("giftmachine_bulbs_b", t, i % 2 == 1, i % 2 == 1 ? 1 : 0);
    }
    // 720 degrees is two full turns, so the crank ends in the position it started from.
    give.key("crank", {.t = 0}).key("crank", {.t = 1.1, .rotation = 720});
    give.key("machine", {.t = 0});
    // The ten keys fall at 0.2 to 1.1 and alternate between +3 and -3 units and +0.6 and -0.6
    // degrees, with rest keys at 0 and 1.2 on either side.
    for (int i = 1; i <= 10; ++i) {
        const double a = i % 2 == 0 ? -1 : 1;
        give.key("machine",
                 {.t = 0.1 + 0.1 * i, .x = 3 * a, .rotation = 0.6 * a, .tween = "linear"});
    }
    give.key("machine", {.t = 1.2});
    give.key("gifts", {.t = 0.15});
    // Keys at 0.27 to 1.11 throw the gifts up by 8 on odd steps and drop them back on even ones,
    // tilting them the other way each time. This adds to the machine's shake, as gifts is a
    // descendant of that bone.
    for (int i = 1; i <= 8; ++i) {
        const double a = i % 2 == 0 ? -1 : 1;
        give.key("gifts",
                 {.t = 0.15 + 0.12 * i, .y = -8.0 * (i % 2), .rotation = 5 * a, .tween = "linear"});
    }
    give.key("gifts", {.t = 1.3});
    // The first key matches the time the slot turns visible. The box grows to 0.8, squashes wide,
    // stretches tall and swells to 1.1 just before it is hidden at 1.75.
    give.key("prize", {.t = 1.05, .y = -20, .scaleX = 0.1, .scaleY = 0.1})
        .key("prize", {.t = 1.4, .scaleX = 0.8, .scaleY = 0.8})
        .key("prize", {.t = 1.5, .scaleX = 0.86, .scaleY = 0.72})
        .key("prize", {.t = 1.6, .y = -6, .scaleX = 0.76, .scaleY = 0.9})
        .key("prize", {.t = 1.72, .y = -4, .scaleX = 1.1, .scaleY = 1.1});
    give.key("flash", {.t = 1.7, .scaleX = 0.2, .scaleY = 0.2})
        .key("flash", {.t = 2.25, .rotation = 40, .scaleX = 1.2, .scaleY = 1.2});
    // Fires on the prize's last key, 0.02 after the flash appears and 0.03 before the prize is
    // hidden, so it has to move along with those times.
    give.event(1.72, "give_present");

    s.defaultAnimation("idle");
    rig.add(s);
    return rig;
}

} // namespace content::pets
