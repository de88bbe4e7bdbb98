#include "pets/PetRigs.h"
#include "pets/TouchHand.h"

#include <cmath>
#include <numbers>

namespace content::pets {

namespace {

// Drawn at two pixels per unit; the overlay shows the skeleton 40 below the play field's top,
// so the ground it lays out (top 430 below the field's top) is at y 390 here.
constexpr double kGround = 390;
constexpr double kLine = 2.4;
const Rgb kTunic = hex(0x4E9A4A);
const Rgb kSkin = hex(0xF7D3B2);
const Rgb kHood = hex(0x3C7A3A);
const Rgb kWood = hex(0x9A6A3A);

constexpr double kPi = std::numbers::pi;

// The archer's shoulder, where the bow arm turns, and how far it turns up to aim.
constexpr double kFigure = 1.5; // the archer's size against the parts as drawn
constexpr double kShoulderX = 240;
constexpr double kShoulderY = kGround - 104 * kFigure;
constexpr double kReach = 44 * kFigure; // from the shoulder to the bow
constexpr double kAim = -24;
// The target's middle.
constexpr double kTargetX = 760;
constexpr double kTargetY = 190;

PartArt archerBody() {
    return {"tutor1_archer", {-40, -130, 40, 8}, [](const Ink& ink) {
                cairo_t* cr = ink.cr();
                // Legs, tunic, head under a hood with a feather; the origin is between the feet.
                for (double x : {-9.0, 9.0}) {
                    ink.roundRect(x - 5, -44, 10, 42, 4);
                    ink.paint(hex(0x6A4A2A), kLine);
                    ink.roundRect(x - 7, -8, 16, 9, 4);
                    ink.paint(hex(0x3A2A1A), kLine);
                }
                cairo_move_to(cr, -22, -38);
                cairo_line_to(cr, -16, -92);
                cairo_curve_to(cr, -8, -98, 8, -98, 16, -92);
                cairo_line_to(cr, 22, -38);
                cairo_close_path(cr);
                ink.paint(kTunic, kLine);
                ink.roundRect(-20, -56, 40, 7, 3);
                ink.paint(hex(0x7A5228), kLine);
                ink.circle(0, -110, 17);
                ink.paint(kHood, kLine);
                ink.circle(4, -107, 12);
                ink.paint(kSkin, kLine);
                ink.eye(8, -109, 3, 0.6, -0.1);
                cairo_move_to(cr, 6, -100);
                cairo_curve_to(cr, 8, -98, 11, -98, 13, -100);
                ink.line(darker(kSkin, 0.5), 1.2);
                cairo_move_to(cr, -14, -118);
                cairo_curve_to(cr, -24, -130, -32, -128, -36, -124);
                cairo_curve_to(cr, -28, -122, -22, -118, -14, -114);
                cairo_close_path(cr);
                ink.paint(hex(0xE8463C), kLine);
            }};
}

PartArt bowArm() {
    return {"tutor1_bow_arm", {-6, -56, 52, 56}, [](const Ink& ink) {
                cairo_t* cr = ink.cr();
                // Arm stretched forward to the bow; the string is drawn back to the shoulder.
                ink.roundRect(-5, -5, 42, 10, 5);
                ink.paint(kTunic, kLine);
                ink.circle(40, 0, 6);
                ink.paint(kSkin, kLine);
                cairo_move_to(cr, 40, -50);
                cairo_curve_to(cr, 56, -30, 56, 30, 40, 50);
                ink.line(darker(kWood, 0.45), 6.5);
                cairo_move_to(cr, 40, -50);
                cairo_curve_to(cr, 56, -30, 56, 30, 40, 50);
                ink.line(kWood, 4);
                cairo_move_to(cr, 40, -50);
                cairo_line_to(cr, 4, 0);
                cairo_line_to(cr, 40, 50);
                ink.line(hex(0xEEEEEE), 1.2);
            }};
}

PartArt arrowArt() {
    return {"tutor1_arrow", {-44, -7, 12, 7}, [](const Ink& ink) {
                cairo_t* cr = ink.cr();
                // Tip at the anchor, pointing along +x.
                cairo_move_to(cr, -40, 0);
                cairo_line_to(cr, -4, 0);
                ink.line(kWood, 2.6);
                cairo_move_to(cr, 0, 0);
                cairo_line_to(cr, -9, -4.5);
                cairo_line_to(cr, -9, 4.5);
                cairo_close_path(cr);
                ink.paint(hex(0xB8BCC8), 1.4);
                for (double d : {-1.0, 1.0}) {
                    cairo_move_to(cr, -32, 0);
                    cairo_line_to(cr, -42, d * 6);
                    cairo_line_to(cr, -36, 0);
                    cairo_close_path(cr);
                    ink.paint(hex(0xE8463C), 1.2);
                }
            }};
}

PartArt targetArt() {
    // The rope runs well above the play field, so that it reaches the top of a taller stage.
    return {"tutor1_target", {-64, -360, 64, 64}, [](const Ink& ink) {
                cairo_t* cr = ink.cr();
                cairo_move_to(cr, 0, -360);
                cairo_line_to(cr, 0, -56);
                ink.line(hex(0x7A5A3A), 3);
                const Rgb rings[] = {hex(0xE8463C), hex(0xFFFFFF), hex(0xE8463C), hex(0xFFFFFF),
                                     hex(0xE8463C)};
                for (int i = 0; i < 5; ++i) {
                    ink.circle(0, 0, 56 - 11 * i);
                    ink.paint(rings[i], i == 0 ? kLine : 0);
                }
            }};
}

PartArt hitArt() {
    return {"tutor1_hit", {-40, -40, 40, 40}, [](const Ink& ink) {
                cairo_t* cr = ink.cr();
                for (int i = 0; i < 16; ++i) {
                    const double a = kPi * (i / 8.0);
                    const double r = i % 2 == 0 ? 38 : 16;
                    cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
                }
                cairo_close_path(cr);
                ink.paint(hex(0xFFE45C), kLine);
            }};
}

} // namespace

Rig makeTutor1Rig() {
    Rig rig;
    SkeletonBuilder s("tutor1", kFactory3Scale);
    // The arrow flies from the bow to the target's middle along a shallow arc.
    const double nock = kReach + 14 * kFigure; // the arrow's tip stands out past the bow
    const double bowX = kShoulderX + nock * std::cos(kAim * kPi / 180);
    const double bowY = kShoulderY + nock * std::sin(kAim * kPi / 180);
    s.bone("root", "", 0, 0)
        .bone("archer", "root", kShoulderX - 6 * kFigure, kGround, 0, kFigure)
        .bone("arm", "root", kShoulderX, kShoulderY, 0, kFigure)
        .bone("arrow", "root", bowX, bowY, kAim, kFigure)
        .bone("target", "root", kTargetX, kTargetY)
        .bone("hit", "target", -8, 0)
        .bone("touch", "root", 600, 330)
        .bone("pulse", "touch", 0, 0)
        .bone("ring", "touch", 0, 0)
        .bone("hand", "touch", 0, 0, -18);
    s.picture("root",
              rig.part({"tutor1_shadow",
                        {-90, -12, 90, 12},
                        [](const Ink& ink) { ink.shadow(0, 0, 80, 9); }}),
              kShoulderX - 6 * kFigure, kGround + 2)
        .picture("target", rig.part(targetArt()))
        .picture("archer", rig.part(archerBody()))
        .picture("arm", rig.part(bowArm()))
        .picture("arrow", rig.part(arrowArt()))
        .picture("hit", rig.part(hitArt()))
        .picture("pulse", rig.part(touchPulseArt("tutor1_pulse", 50)))
        .picture("ring", rig.part(touchRingArt("tutor1_ring", 40, kLine)))
        .picture("hand", rig.part(touchHandArt("tutor1_hand", 130, kLine)));

    // One lesson, over and over: touch and hold, the bow rises; let go, the arrow flies and
    // hits. The label comes once the hit has been seen, so Play appears after one full showing.
    const double d = 4.6;
    AnimationBuilder& show = s.animation("show", d, true, 0);
    const double press = 0.5;
    const double release = 1.9;
    const double hit = 2.4;

    show.key("hand", {.t = 0, .x = 20, .y = 30, .scaleX = 1.12, .scaleY = 1.12})
        .key("hand", {.t = press})
        .key("hand", {.t = release - 0.05})
        .key("hand", {.t = release + 0.3, .x = 20, .y = 30, .scaleX = 1.12, .scaleY = 1.12})
        .key("hand", {.t = d, .x = 20, .y = 30, .scaleX = 1.12, .scaleY = 1.12});
    show.slot("tutor1_pulse", 0, false, 0)
        .slot("tutor1_pulse", press, true, 0.8)
        .slot("tutor1_pulse", release, false, 0);
    show.key("pulse", {.t = press, .scaleX = 0.3, .scaleY = 0.3, .tween = "linear"})
        .key("pulse", {.t = release, .scaleX = 1.1, .scaleY = 1.1});
    show.slot("tutor1_ring", 0, false, 0)
        .slot("tutor1_ring", release, true, 1)
        .slot("tutor1_ring", release + 0.15, true, 0.6)
        .slot("tutor1_ring", release + 0.3, true, 0.25)
        .slot("tutor1_ring", release + 0.4, false, 0);
    show.key("ring", {.t = release, .scaleX = 0.8, .scaleY = 0.8, .tween = "linear"})
        .key("ring", {.t = release + 0.4, .scaleX = 1.8, .scaleY = 1.8});

    // Holding raises the bow from level to its aim; it sinks back after the shot.
    show.key("arm", {.t = 0})
        .key("arm", {.t = press})
        .key("arm", {.t = release, .rotation = kAim})
        .key("arm", {.t = release + 0.5, .rotation = kAim})
        .key("arm", {.t = d - 0.5})
        .key("arm", {.t = d});

    // The arrow: nocked (and turning with the bow) until the release, then along its arc.
    show.slot("tutor1_arrow", 0, true, 1).slot("tutor1_arrow", d - 0.6, false, 0);
    const double levelX = kShoulderX + nock - bowX;
    const double levelY = kShoulderY - bowY;
    show.key("arrow", {.t = 0, .x = levelX, .y = levelY, .rotation = -kAim})
        .key("arrow", {.t = press, .x = levelX, .y = levelY, .rotation = -kAim})
        .key("arrow", {.t = release, .tween = "linear"});
    const int steps = 8;
    const double dx = kTargetX - 10 - bowX;
    const double dy = kTargetY - bowY;
    // y = a u^2 + b u over u in 0..1, leaving at the aim's slope and ending on the target.
    const double b = dx * std::tan(kAim * kPi / 180);
    const double a = dy - b;
    for (int i = 1; i <= steps; ++i) {
        const double u = static_cast<double>(i) / steps;
        const double slope = (2 * a * u + b) / dx;
        show.key("arrow", {.t = release + (hit - release) * u,
                           .x = dx * u,
                           .y = a * u * u + b * u,
                           .rotation = std::atan(slope) * 180 / kPi - kAim,
                           .tween = "linear"});
    }
    const double endRotation = std::atan((2 * a + b) / dx) * 180 / kPi - kAim;
    show.key("arrow", {.t = d - 0.6, .x = dx, .y = dy, .rotation = endRotation});

    // The hit: the target swings, a star flashes.
    show.key("target", {.t = hit})
        .key("target", {.t = hit + 0.15, .x = 10, .rotation = -6})
        .key("target", {.t = hit + 0.45, .x = -4, .rotation = 3})
        .key("target", {.t = hit + 0.8});
    show.slot("tutor1_hit", 0, false, 0)
        .slot("tutor1_hit", hit, true, 1)
        .slot("tutor1_hit", hit + 0.3, true, 0.6)
        .slot("tutor1_hit", hit + 0.45, false, 0);
    show.key("hit", {.t = hit, .scaleX = 0.3, .scaleY = 0.3})
        .key("hit", {.t = hit + 0.45, .rotation = 30, .scaleX = 1.4, .scaleY = 1.4});
    show.event(hit + 0.5, "tut_shown");

    s.defaultAnimation("show");
    rig.add(s);
    return rig;
}

} // namespace content::pets
