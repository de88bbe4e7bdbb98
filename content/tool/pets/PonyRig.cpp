/*
 * Fills one rig with three skeletons: the head, the rainbow burst and the pony itself. makePonyRig
 * adds the head and the burst first, then has buildQuadruped assemble the body and passes it the
 * name pony_head for the nested head. The laugh and the burst are separate one-shot animations,
 * and the burst reports through its "ended" event. Mane, tail and rainbow all draw on the same
 * five-colour palette.
 */
#include "pets/PetRigs.h"
#include "pets/Quadruped.h"

#include <array>
#include <cmath>
#include <numbers>

namespace content::pets {

namespace {

const Rgb kCoat = hex(0xFBF4FF);
const Rgb kHoof = hex(0xB58ACB);
const Rgb kHorn = hex(0xF6C945);
// The index decides the place as well as the colour: it sets a lock's sideways offset and a band's
// radius, with the first colour outermost. The offset in locks is centred on index 2, so it
// assumes five colours.
const std::array<Rgb, 5> kRainbow = {hex(0xFF6B8A), hex(0xFFB347), hex(0xFFE45C), hex(0x6BD68A),
                                     hex(0x6BB4FF)};

double wave(double phase) {
    return std::sin(2 * std::numbers::pi * phase);
}

// Locks of hair in rainbow colours, falling from (x, y) along a curve of length `len`.
void locks(const Ink& ink, double x, double y, double dx, double dy, double len, double width) {
    // A lock ends near (x + dx, y + dy * len), so len is the full drop only when dy is 1: the
    // mane, with -6, 1 and 12, falls to about (-6, 12). The dark strokes for all locks come first
    // and the bright ones second; otherwise the edge of one lock would cover the colour of its
    // neighbour.
    cairo_t* cr = ink.cr();
    for (std::size_t i = 0; i < kRainbow.size(); ++i) {
        // The cast must come before the subtraction, because an unsigned 0 - 2 would wrap around.
        // For a width of 1.6 the offsets step by 0.88, from -1.76 to 1.76.
        const double o = (static_cast<double>(i) - 2) * width * 0.55;
        cairo_move_to(cr, x + o * 0.3, y + o);
        cairo_curve_to(cr, x + dx * 0.3 + o, y + dy * 0.3 + o * 0.4, x + dx * 0.8 + o, y + dy * 0.6,
                       x + dx + o * 0.6, y + dy * len);
        ink.line(darker(kRainbow[i], 0.35), width * 1.1);
    }
    // The curve is built again because the first pass has used up its path. Any change to the
    // offset or the control points has to be made in both loops to keep colour and edge aligned.
    for (std::size_t i = 0; i < kRainbow.size(); ++i) {
        const double o = (static_cast<double>(i) - 2) * width * 0.55;
        cairo_move_to(cr, x + o * 0.3, y + o);
        cairo_curve_to(cr, x + dx * 0.3 + o, y + dy * 0.3 + o * 0.4, x + dx * 0.8 + o, y + dy * 0.6,
                       x + dx + o * 0.6, y + dy * len);
        ink.line(kRainbow[i], width * 0.7);
    }
}

// The head is its own skeleton so that it can burst into laughter ("kek") on its own while the
// body walks or stands.
void addHead(Rig& rig) {
    SkeletonBuilder h("pony_head", kFactory1Scale);
    // Jaw and horn hang on the head and follow its throw. The mane hangs on the neck, so it needs
    // its own motion in each animation.
    h.bone("root", "", 0, 0)
        .bone("neck", "root", 0, 0)
        .bone("head", "neck", 4.5, -8.8)
        .bone("jaw", "head", 5, 1.5)
        .bone("horn", "head", 3, -5)
        .bone("mane", "neck", -1, -9);
    // The order of pictures matters around the mouth. The head bone carries two of them: the
    // inside of the mouth goes behind the jaw and the face in front of it, so the jaw uncovers the
    // mouth as it drops while its joint stays hidden.
    h.picture("mane", rig.part({"pony_mane",
                                {-9, -5, 5, 14},
                                [](const Ink& ink) { locks(ink, 0, 0, -6, 1, 12, 1.6); }}))
        .picture("neck", rig.part({"pony_neck",
                                   {-4, -14, 7, 3},
                                   [](const Ink& ink) {
                                       cairo_t* cr = ink.cr();
                                       cairo_move_to(cr, -3, 1.5);
                                       cairo_curve_to(cr, -3, -5, -1, -10, 2, -13);
                                       cairo_line_to(cr, 6.5, -10);
                                       cairo_curve_to(cr, 5, -6, 7.5, -2, 5.5, 2);
                                       cairo_close_path(cr);
                                       ink.paint(kCoat);
                                   }}))
        .picture("head", rig.part({"pony_mouth",
                                   {-1, -3, 11, 4},
                                   [](const Ink& ink) {
                                       // The inside of the mouth, seen when the jaw drops.
                                       ink.ellipse(5.8, 1.9, 3.8, 1.7);
                                       ink.flat(hex(0xB03A5A));
                                       ink.ellipse(5.6, 2.7, 1.8, 0.7);
                                       ink.flat(hex(0xF07A9A));
                                   }}))
        .picture("jaw", rig.part({"pony_jaw",
                                  {-4, -3, 7, 4},
                                  [](const Ink& ink) {
                                      cairo_t* cr = ink.cr();
                                      cairo_move_to(cr, -3, -0.5);
                                      cairo_curve_to(cr, 0, 2.4, 4, 2.6, 5.8, 0.2);
                                      cairo_line_to(cr, 5.6, -1.2);
                                      cairo_curve_to(cr, 3, -0.8, 0, -0.8, -3, -1.5);
                                      cairo_close_path(cr);
                                      ink.paint(kCoat);
                                  }}))
        .picture("head", rig.part({"pony_face",
                                   {-6, -8, 11, 5},
                                   [](const Ink& ink) {
                                       cairo_t* cr = ink.cr();
                                       cairo_move_to(cr, -3.5, -5.5);
                                       cairo_line_to(cr, -2.5, -9.5);
                                       cairo_line_to(cr, 0, -5.8);
                                       cairo_close_path(cr);
                                       ink.paint(kCoat);
                                       // Skull and muzzle are two ellipses in one path, painted by
                                       // a single call.
                                       ink.ellipse(0, -2, 4.8, 4.2);
                                       ink.ellipse(5.2, 0, 4.2, 2.7);
                                       ink.paint(kCoat);
                                       ink.ellipse(8.2, -0.6, 0.6, 0.45);
                                       ink.flat(hex(0x9A7AA8));
                                       ink.eye(1.4, -2.6, 1.9, 0.4, 0, hex(0x6A3AA8));
                                       cairo_move_to(cr, 0, -4.8);
                                       cairo_line_to(cr, -0.6, -5.6);
                                       cairo_move_to(cr, 1.3, -5);
                                       cairo_line_to(cr, 1.2, -5.9);
                                       ink.line(hex(0x3A2A4A), 0.35);
                                       ink.ellipse(3.8, 1.2, 1.3, 0.8);
                                       ink.flat(hex(0xFFA8C8, 0.8));
                                   }}))
        .picture("horn", rig.part({"pony_horn", {-2, -9, 5, 1}, [](const Ink& ink) {
                                       cairo_t* cr = ink.cr();
                                       cairo_move_to(cr, -1.4, 0);
                                       cairo_line_to(cr, 3.5, -8);
                                       cairo_line_to(cr, 1.4, 0.4);
                                       cairo_close_path(cr);
                                       ink.paint(kHorn, 0.6);
                                       cairo_move_to(cr, -0.7, -1.6);
                                       cairo_line_to(cr, 1.6, -1.2);
                                       cairo_move_to(cr, 0.4, -3.8);
                                       cairo_line_to(cr, 2.1, -3.4);
                                       ink.line(darker(kHorn, 0.35), 0.4);
                                   }}));

    AnimationBuilder& idle = h.animation("idle", 3, true, 0.2);
    // The mane sways twice per loop and the head once. Both counts are whole, so the loop closes
    // without a jump.
    idle.cycle("mane", 12, [](double ph) { return BoneKey{.rotation = 6 * wave(ph * 2)}; });
    idle.cycle("head", 12, [](double ph) { return BoneKey{.rotation = 2 * wave(ph)}; });

    // A laugh: the head throws back, the jaw drops and shakes, the horn flares; it ends in the
    // standing pose, since nothing plays the idle again afterwards.
    AnimationBuilder& kek = h.animation("kek", 1.3, false, 0);
    // The head shakes between -22 and -14 in even linear steps of 0.15. The jaw below follows the
    // same rhythm 0.05 ahead, opening at 0.15 where the head arrives at 0.2, so the two need
    // retiming together.
    kek.key("head", {.t = 0})
        .key("head", {.t = 0.2, .rotation = -22})
        .key("head", {.t = 0.35, .rotation = -14, .tween = "linear"})
        .key("head", {.t = 0.5, .rotation = -22, .tween = "linear"})
        .key("head", {.t = 0.65, .rotation = -14, .tween = "linear"})
        .key("head", {.t = 0.8, .rotation = -22})
        .key("head", {.t = 1.15})
        .key("head", {.t = 1.3});
    kek.key("jaw", {.t = 0})
        .key("jaw", {.t = 0.15, .rotation = 38})
        .key("jaw", {.t = 0.3, .rotation = 22, .tween = "linear"})
        .key("jaw", {.t = 0.45, .rotation = 38, .tween = "linear"})
        .key("jaw", {.t = 0.6, .rotation = 22, .tween = "linear"})
        .key("jaw", {.t = 0.75, .rotation = 38})
        .key("jaw", {.t = 1.05})
        .key("jaw", {.t = 1.3});
    kek.key("horn", {.t = 0})
        .key("horn", {.t = 0.25, .scaleX = 1.3, .scaleY = 1.3})
        .key("horn", {.t = 1.0, .scaleX = 1.3, .scaleY = 1.3})
        .key("horn", {.t = 1.3});
    // Three whole sways bring the mane back to a rotation of 0 at the end, matching the rest keys
    // of head, jaw and horn.
    kek.cycle("mane", 8, [](double ph) { return BoneKey{.rotation = 14 * wave(ph * 3)}; });
    h.defaultAnimation("idle");
    rig.add(h);
}

// The burst the laugh sets off, on the field behind the pony: a rainbow springs from the horn,
// stars fly off, and the whole thing fades. It tells the pony when to let it go.
void addKek(Rig& rig) {
    SkeletonBuilder k("pony_kek", kFactory1Scale);
    // The burst is a skeleton of its own, so this place is fixed and doesn't follow the pony. The
    // standing offsets of body, neck, head and horn add up to (22, -35.8) at the horn's base, and
    // (23, -40) lies a little above that. Moving any of them calls for a new value here.
    k.bone("root", "", 0, 0).bone("horn", "root", 23, -40).bone("rainbow", "horn", 0, 0);
    const std::array<std::array<double, 2>, 5> stars = {
        {{14, -10}, {6, -16}, {20, 2}, {-4, -14}, {12, 8}}};
    // The table sets the number of stars, and each entry is the offset its star flies to. The
    // names star0 to star4 are rebuilt in the two later loops and must match these bones.
    for (std::size_t i = 0; i < stars.size(); ++i) {
        k.bone("star" + std::to_string(i), "horn", 0, 0);
    }
    k.picture("rainbow", rig.part({"pony_kek_rainbow", {-2, -22, 40, 12}, [](const Ink& ink) {
                                       cairo_t* cr = ink.cr();
                                       for (std::size_t i = 0; i < kRainbow.size(); ++i) {
                                           // The radii shrink from 18 to 11.6 in steps of 1.6, and
                                           // a stroke of 1.7 overlaps its neighbour slightly so
                                           // that no gap shows. With y growing downwards, the arc
                                           // from pi to 2 pi is the upper half. Its centre at x =
                                           // 18 puts the outer band's left foot at x = 0, in line
                                           // with the horn bone.
                                           const double r = 18 - 1.6 * static_cast<double>(i);
                                           cairo_new_sub_path(cr);
                                           cairo_arc(cr, 18, 8, r, std::numbers::pi,
                                                     2 * std::numbers::pi);
                                           ink.line(withAlpha(kRainbow[i], 0.9), 1.7);
                                       }
                                   }}));
    const PartArt& star = rig.part({"pony_kek_star", {-3.5, -3.5, 3.5, 3.5}, [](const Ink& ink) {
                                        cairo_t* cr = ink.cr();
                                        for (int i = 0; i < 10; ++i) {
                                            // Ten corners, 36 degrees apart, start straight up at
                                            // -90 degrees and alternate between radius 3 and 1.3,
                                            // which makes five points. The first cairo_line_to
                                            // acts as a move because the path is still empty.
                                            const double a = std::numbers::pi * (i / 5.0 - 0.5);
                                            const double r = i % 2 == 0 ? 3 : 1.3;
                                            cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
                                        }
                                        cairo_close_path(cr);
                                        ink.paint(hex(0xFFE45C), 0.5);
                                    }});
    for (std::size_t i = 0; i < stars.size(); ++i) {
        // All five bones show the same picture, so each slot gets an explicit name to keep them
        // apart.
        k.picture("star" + std::to_string(i), star, 0, 0, 0, "star" + std::to_string(i));
    }

    AnimationBuilder& play = k.animation("play", 1.6, false, 0);
    // The rainbow springs up from 0.05 to slightly over full size by 0.45, then keeps growing
    // slowly while it drifts 6 units upwards.
    play.key("rainbow", {.t = 0, .scaleX = 0.05, .scaleY = 0.05})
        .key("rainbow", {.t = 0.45, .scaleX = 1.05, .scaleY = 1.05})
        .key("rainbow", {.t = 1.6, .y = -6, .scaleX = 1.15, .scaleY = 1.15});
    // The slot is addressed by its picture's name, as none was given when it was attached. It
    // stays fully opaque until 1.0 and then steps down to 0.15.
    play.slot("pony_kek_rainbow", 0, true, 1)
        .slot("pony_kek_rainbow", 1.0, true, 0.7)
        .slot("pony_kek_rainbow", 1.2, true, 0.4)
        .slot("pony_kek_rainbow", 1.4, true, 0.15);
    for (std::size_t i = 0; i < stars.size(); ++i) {
        const std::string bone = "star" + std::to_string(i);
        // Each star starts 0.08 after the one before, so the last of the five reaches its spot at
        // 0.7 + 0.32 = 1.02. All of them shrink away by the shared key at 1.35, and key times must
        // keep rising, which leaves room for nine stars at most.
        const double delay = 0.08 * static_cast<double>(i);
        play.key(bone, {.t = 0, .scaleX = 0.01, .scaleY = 0.01})
            .key(bone, {.t = 0.1 + delay, .scaleX = 0.3, .scaleY = 0.3})
            .key(bone, {.t = 0.7 + delay,
                        .x = stars[i][0],
                        .y = stars[i][1],
                        .rotation = 180,
                        .scaleX = 1.2,
                        .scaleY = 1.2})
            .key(bone, {.t = 1.35,
                        .x = stars[i][0] * 1.3,
                        .y = stars[i][1] * 1.3 + 4,
                        .rotation = 300,
                        .scaleX = 0.01,
                        .scaleY = 0.01});
    }
    // By 1.5 the stars have shrunk to almost nothing and the rainbow has reached its faintest
    // step. The event comes 0.1 before the animation's end.
    play.event(1.5, "ended");
    k.defaultAnimation("play");
    rig.add(k);
}

} // namespace

Rig makePonyRig() {
    Rig rig;
    addHead(rig);
    addKek(rig);

    QuadrupedShape q;
    q.bodyX = 6;
    q.bodyY = -19;
    q.shoulderX = 7.5;
    q.hipX = -7;
    q.legY = 3;
    q.neckX = 8.5;
    q.neckY = -3;
    q.tailX = -11;
    q.tailY = -3.5;
    q.shadowRx = 15;
    q.runSwing = 28;
    q.runDuration = 0.5;
    q.lookUp = -14;
    // The legs start at -19 + 3 = -16, so 16 units reach the ground.
    const double leg = -(q.bodyY + q.legY);

    QuadrupedArt art;
    art.body = {"pony_body", {-13, -8, 13, 8}, [](const Ink& ink) {
                    ink.ellipse(0, 0, 11.5, 6.6);
                    ink.paint(kCoat);
                    for (int i = 0; i < 3; ++i) {
                        // The marks sit at x -6, -3.4 and -0.8, with the middle one 1.3 lower
                        // through i % 2.
                        ink.circle(-6 + 2.6 * i, -1.5 + 1.3 * (i % 2), 0.9);
                        ink.flat(withAlpha(kHoof, 0.6));
                    }
                }};
    art.tail = {
        "pony_tail", {-10, -4, 3, 16}, [](const Ink& ink) { locks(ink, 0, 0, -6, 1, 13, 1.5); }};
    // The nested pony_head skeleton supplies the head, so this entry carries a unit box and no
    // drawing. renderPart checks for an empty draw function, so rendering it would give a blank
    // picture.
    art.head = {"pony_head_unused", {0, 0, 1, 1}, nullptr};
    art.frontLeg = legArt("pony_leg_front", leg, 2.9, kCoat, kHoof, true);
    art.backLeg = legArt("pony_leg_back", leg, 3.3, kCoat, kHoof, true);

    SkeletonBuilder s("pony", kFactory1Scale);
    buildQuadruped(rig, s, "pony", q, art, "pony_head");
    rig.add(s);
    return rig;
}

} // namespace content::pets
