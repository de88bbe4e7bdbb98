/*
 * Draws the frames of short effect clips: ground and target hits, arrow trails and pet effects.
 * Apart from the still slime picture, each effect is computed from its progress t and the canvas
 * size alone, and nothing is carried from one frame to the next. Effects that scatter pieces
 * rebuild their random source with a constant seed in every frame, which keeps each piece on one
 * path. addParticlePictures ties the effects to clip names, frame counts and sizes; the looping
 * clips take their progress from the frame number instead of the t they are handed.
 */
#include "draw/Clip.h"
#include "draw/FixedRandom.h"
#include "draw/Shapes.h"
#include "field/FieldArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content {
namespace {

constexpr double PI = std::numbers::pi;

// Starts fast and settles: half way through the time, 0.75 of the distance is covered.
double easeOut(double t) {
    return 1 - (1 - t) * (1 - t);
}

// ---- Hit effects

void dirtPuff(cairo_t* cr, double t, int w, int h) {
    const double cx = w / 2.0;
    const double cy = h * 0.62;
    const double fade = 1 - t;
    // Seeded afresh in each frame, so a cloud or clod gets the same numbers all through the clip.
    // The clouds take the first five values, so changing their count also changes every clod's
    // path.
    FixedRandom rnd(7);
    // Dust clouds spreading low over the ground.
    for (int i = 0; i < 5; ++i) {
        // With y pointing down, angles from PI to 2 PI fan over the upper side: 198 degrees for
        // the first cloud, 270 (straight up) for the third, 342 for the last.
        const double a = PI + PI * (i + 0.5) / 5;
        const double d = easeOut(t) * w * 0.32;
        const double r = 6 + 10 * easeOut(t) + rnd.range(0, 3);
        shapes::ellipse(cr, cx + std::cos(a) * d, cy + std::sin(a) * d * 0.5, r, r * 0.8);
        shapes::fill(cr, Colour::hex(0xA58560, 0.75 * fade));
    }
    // Clods thrown up and falling back.
    for (int i = 0; i < 7; ++i) {
        const double vx = rnd.range(-1, 1) * w * 0.45;
        const double vy = rnd.range(0.6, 1.0) * h * 0.9;
        const double x = cx + vx * t;
        // Launch speed minus a quadratic fall. At height 48, vy lies between about 26 and 43, so a
        // clod peaks at t = vy / 76.8, roughly 0.34 to 0.56, before dropping.
        const double y = cy - vy * t + 0.8 * h * t * t;
        shapes::ellipse(cr, x, y, 2.5, 2.5);
        shapes::fill(cr, Colour::hex(0x6B4E2E, fade));
    }
}

void targetBurst(cairo_t* cr, double t, int w, int h) {
    const double cx = w / 2.0;
    const double cy = h / 2.0;
    const double fade = 1 - t;
    // A bright flash that shrinks away.
    const double flash = std::max(0.0, 1 - t * 3);
    // The flash is over at t = 1/3. Until then the star widens from 10 towards 28 as its opacity
    // falls, for instance 19 at half opacity when t = 1/6.
    if (flash > 0) {
        shapes::star(cr, cx, cy, 10 + 18 * (1 - flash), 4 + 4 * (1 - flash), 8, t);
        shapes::fill(cr, Colour::hex(0xFFF4B0, flash));
    }
    // Splinters and sparks flying out.
    FixedRandom rnd(11);
    for (int i = 0; i < 10; ++i) {
        // Sparks are 36 degrees apart and the jitter is at most about 11.5 degrees either way, so
        // neighbours never swap places.
        const double a = 2 * PI * i / 10 + rnd.range(-0.2, 0.2);
        // At width 64 the inner end travels from 4 to about 28.3 while the length shrinks from 7
        // to 1, so the tips stop at about 29.3, inside the half width of 32.
        const double d0 = 4 + easeOut(t) * w * 0.38;
        const double len = 6 * fade + 1;
        cairo_move_to(cr, cx + std::cos(a) * d0, cy + std::sin(a) * d0);
        cairo_line_to(cr, cx + std::cos(a) * (d0 + len), cy + std::sin(a) * (d0 + len));
        shapes::stroke(
            cr, (i % 2 == 0 ? Colour::hex(0xFFFFFF) : Colour::hex(0xFFD54A)).withAlpha(fade), 2.5);
    }
    shapes::ellipse(cr, cx, cy, 4 + easeOut(t) * w * 0.4, 4 + easeOut(t) * h * 0.4);
    shapes::stroke(cr, Colour{1, 1, 1, 0.7 * fade}, 2);
}

// ---- Flight and pet particles

void heart(cairo_t* cr, double cx, double cy, double s) {
    // Leaves only a path, starting at the lower tip, so that the caller picks the paint:
    // kawaiiHeart outlines it and card fills it plain.
    cairo_move_to(cr, cx, cy + s * 0.9);
    cairo_curve_to(cr, cx - s * 1.3, cy, cx - s * 0.8, cy - s * 1.0, cx, cy - s * 0.35);
    cairo_curve_to(cr, cx + s * 0.8, cy - s * 1.0, cx + s * 1.3, cy, cx, cy + s * 0.9);
    cairo_close_path(cr);
}

// Leaves a path of two parts, the body and a stem that overlaps it. Both run clockwise on screen,
// so under cairo's default winding rule the overlap stays filled; reversing one of them would cut
// a hole there.
void spade(cairo_t* cr, double cx, double cy, double s) {
    cairo_move_to(cr, cx, cy - s * 0.95);
    cairo_curve_to(cr, cx + s * 1.3, cy - s * 0.1, cx + s * 0.8, cy + s * 0.9, cx, cy + s * 0.3);
    cairo_curve_to(cr, cx - s * 0.8, cy + s * 0.9, cx - s * 1.3, cy - s * 0.1, cx, cy - s * 0.95);
    cairo_close_path(cr);
    cairo_move_to(cr, cx, cy + s * 0.2);
    cairo_line_to(cr, cx + s * 0.35, cy + s * 0.95);
    cairo_line_to(cr, cx - s * 0.35, cy + s * 0.95);
    cairo_close_path(cr);
}

void kawaiiHeart(cairo_t* cr, double t, int w, int h) {
    // One beat: the factor goes from 0.6 up to 1.2 at t = 1/3 and back to 0.6 at t = 2/3. The min
    // then holds it there instead of letting the sine go negative.
    const double s = (w * 0.3) * (0.6 + 0.6 * std::sin(PI * std::min(1.0, t * 1.5)));
    heart(cr, w / 2.0, h / 2.0, s);
    shapes::fillOutlined(cr, Colour::hex(0xFF7EB6, 1 - t * 0.8), Colour::hex(0xFFFFFF, 1 - t), 1.5);
}

/// A playing card turning over: its width follows the cosine of the turn.
void card(cairo_t* cr, double t, int w, int h, bool red) {
    // Two full turns over the clip. The cosine is negative from t = 1/8 to 3/8 and again from 5/8
    // to 7/8, and then the back is shown.
    const double turn = std::cos(t * 4 * PI);
    // An edge-on card keeps 8 percent of its width, about 1.9 pixels of 24, so it never vanishes.
    const double cw = (w - 4) * std::max(0.08, std::abs(turn));
    const double cx = w / 2.0;
    shapes::roundedRect(cr, cx - cw / 2, 2, cw, h - 4, 4);
    if (turn >= 0) {
        shapes::fillOutlined(cr, Colour::hex(0xFFFFFF), Colour::hex(0x8A8A8A), 1.5);
        cairo_save(cr);
        cairo_translate(cr, cx, h / 2.0);
        // Squeezes the suit symbol along with the card. The lower limit matters here too, because
        // a zero scale makes the matrix non-invertible and puts the cairo context into an error
        // state.
        cairo_scale(cr, std::max(0.08, std::abs(turn)), 1);
        if (red) {
            heart(cr, 0, 0, w * 0.28);
            shapes::fill(cr, Colour::hex(0xE23B3B));
        } else {
            spade(cr, 0, 0, w * 0.28);
            shapes::fill(cr, Colour::hex(0x222222));
        }
        cairo_restore(cr);
    } else {
        shapes::fillOutlined(cr, red ? Colour::hex(0xC0392B) : Colour::hex(0x2C3E8F),
                             Colour::hex(0xFFFFFF), 2);
    }
}

void leaf(cairo_t* cr, double t, int w, int h) {
    cairo_save(cr);
    cairo_translate(cr, w / 2.0, h / 2.0);
    // Three swings of up to 0.8 radians either way, added to a steady half turn over the clip.
    cairo_rotate(cr, std::sin(t * 6 * PI) * 0.8 + t * PI);
    // Applied after the rotation, so it narrows the leaf across its own vein whichever way it
    // points, as if it were tilting; the width stays between 0.6 and 1.
    cairo_scale(cr, 1, 0.6 + 0.4 * std::abs(std::cos(t * 5 * PI)));
    const double s = w * 0.42;
    cairo_move_to(cr, -s, 0);
    cairo_curve_to(cr, -s * 0.4, -s * 0.7, s * 0.5, -s * 0.6, s, 0);
    cairo_curve_to(cr, s * 0.5, s * 0.6, -s * 0.4, s * 0.7, -s, 0);
    cairo_close_path(cr);
    shapes::fillOutlined(cr, Colour::hex(0x6CCB4A), Colour::hex(0x2E7D32), 1.5);
    cairo_move_to(cr, -s, 0);
    cairo_line_to(cr, s * 0.8, 0);
    shapes::stroke(cr, Colour::hex(0x2E7D32), 1.2);
    cairo_restore(cr);
}

// Leaves a path for the caller to stroke. The loop ends 0.09 s above the crossbar, under one pixel
// at the size used here, and the stroke width closes that gap.
void ankhPath(cairo_t* cr, double cx, double cy, double s) {
    shapes::ellipse(cr, cx, cy - s * 0.45, s * 0.28, s * 0.36);
    cairo_move_to(cr, cx - s * 0.55, cy);
    cairo_line_to(cr, cx + s * 0.55, cy);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx, cy + s * 0.9);
}

void goldAnkh(cairo_t* cr, double t, int w, int h) {
    // A golden ankh that glints twice and fades.
    const double glint = 0.5 + 0.5 * std::cos(t * 4 * PI);
    const double fade = 1 - t * 0.75;
    const double cx = w / 2.0;
    const double cy = h * 0.45;
    const double s = w * 0.4;
    // The dark stroke goes first and is 2 wider than the gold one, which leaves a dark edge of 1
    // pixel on each side. The path is built again for the second stroke.
    ankhPath(cr, cx, cy, s);
    shapes::stroke(cr, Colour::hex(0x6B4A0A, fade), 4.5);
    ankhPath(cr, cx, cy, s);
    shapes::stroke(cr, Colour::hex(0xFFC72C).mix(Colour::hex(0xFFF6C8), glint).withAlpha(fade),
                   2.5);
    // The sparkle follows the same glint as the gold: largest at t = 0, 0.5 and 1, and fully
    // transparent half way between.
    shapes::star(cr, cx + s * 0.5, cy - s * 0.6, 2 + 4 * glint, 0.8, 4);
    shapes::fill(cr, Colour::hex(0xFFFFFF, fade * glint));
}

void snowflake(cairo_t* cr, double t, int w, int h) {
    const double cx = w / 2.0;
    const double cy = h / 2.0;
    const double r = w * 0.42;
    const double shimmer = 0.8 + 0.2 * std::cos(t * 2 * PI);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // A sixth of a turn over the whole loop. The six arms repeat every 60 degrees, so the end
    // matches the start without a jump.
    cairo_rotate(cr, t * PI / 3);
    for (int i = 0; i < 6; ++i) {
        // cairo_restore brings back the rotation but keeps the path, so all six arms gather in one
        // path and the single stroke below does not double its opacity at the centre.
        cairo_save(cr);
        cairo_rotate(cr, i * PI / 3);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, 0, -r);
        cairo_move_to(cr, 0, -r * 0.55);
        cairo_line_to(cr, -r * 0.25, -r * 0.78);
        cairo_move_to(cr, 0, -r * 0.55);
        cairo_line_to(cr, r * 0.25, -r * 0.78);
        cairo_restore(cr);
    }
    shapes::stroke(cr, Colour::hex(0xFFFFFF, shimmer), 2.2);
    cairo_restore(cr);
    shapes::ellipse(cr, cx, cy, 2.5, 2.5);
    shapes::fill(cr, Colour::hex(0xE0F4FF));
}

// Two teardrops share one base point: an outer one and an inner one at 0.55 of its size. The sway
// moves only the tips, by the same amount for both, so the flame bends while its foot stays put.
void flame(cairo_t* cr, double cx, double base, double width, double height, double sway,
           double alpha) {
    const Colour outer = Colour::hex(0xFF5A1A, alpha);
    const Colour inner = Colour::hex(0xFFE066, alpha);
    for (int layer = 0; layer < 2; ++layer) {
        const double k = layer == 0 ? 1.0 : 0.55;
        const double fw = width * k;
        const double fh = height * k;
        cairo_move_to(cr, cx, base);
        cairo_curve_to(cr, cx - fw, base, cx - fw * 0.6, base - fh * 0.5, cx + sway, base - fh);
        cairo_curve_to(cr, cx + fw * 0.6, base - fh * 0.5, cx + fw, base, cx, base);
        cairo_close_path(cr);
        shapes::fill(cr, layer == 0 ? outer : inner);
    }
}

void loopedFire(cairo_t* cr, double t, int w, int h) {
    // A looping flicker: the sway and height go once round a circle over the clip.
    const double a = t * 2 * PI;
    shapes::ellipse(cr, w / 2.0, h * 0.62, w * 0.45, h * 0.35);
    shapes::fillRadial(cr, w / 2.0, h * 0.62, w * 0.45, Colour::hex(0xFF7A1A, 0.5),
                       Colour::hex(0xFF3A00, 0));
    // Height and sway both follow sin(a), so they return to their starting values after a full
    // loop. At height 48 the flame varies between about 25 and 35 pixels.
    flame(cr, w / 2.0, h * 0.85, w * 0.3, h * (0.62 + 0.1 * std::sin(a)), 4 * std::sin(a), 0.95);
}

void risingFire(cairo_t* cr, double t, int w, int h) {
    const double fade = 1 - t;
    const double rise = t * h * 0.25;
    // The foot rises by 0.25 h while the flame shortens by 0.24 h, so the tip stays almost still,
    // near 0.32 h, and the flame seems to burn away from below.
    flame(cr, w / 2.0, h * 0.92 - rise, w * 0.32 * (1 - 0.5 * t), h * 0.6 * (1 - 0.4 * t),
          3 * std::sin(t * 3 * PI), fade);
}

void fadePuff(cairo_t* cr, double t, int w, int h) {
    // Grows from 0.2 to 0.45 of the width, 6.4 to 14.4 pixels at width 32, so the disc stays
    // inside its canvas.
    const double r = w * (0.2 + 0.25 * easeOut(t));
    shapes::ellipse(cr, w / 2.0, h / 2.0, r, r);
    shapes::fillRadial(cr, w / 2.0, h / 2.0, r, Colour::hex(0xFFFFFF, 0.95 * (1 - t)),
                       Colour::hex(0xBFE6FF, 0));
    shapes::star(cr, w / 2.0, h / 2.0, r * 0.9, r * 0.2, 4, t);
    shapes::fill(cr, Colour::hex(0xFFFFFF, 1 - t));
}

// Grows upward from near its lower edge: the game pivots it at its bottom.
void snailSmoke(cairo_t* cr, double t, int w, int h) {
    // Holds 0.8 until t = 0.7, then falls evenly to 0 at the end; both branches give 0.8 where
    // they meet.
    const double fade = t < 0.7 ? 0.8 : 0.8 * (1 - t) / 0.3;
    FixedRandom rnd(5);
    for (int i = 0; i < 3; ++i) {
        const double r = (5 + 9 * easeOut(t)) * (1 - i * 0.15);
        // The random drift is multiplied by t, so the puffs start in line above the middle and
        // wander apart as they climb.
        const double x = w / 2.0 + rnd.range(-4, 4) * t;
        // Each further puff sits 0.8 of its own radius higher and is 15 percent smaller, which
        // tapers the plume towards the top.
        const double y = h - 8 - t * (h - 26) - i * r * 0.8;
        shapes::ellipse(cr, x, y, r, r);
        shapes::fill(cr, Colour::hex(0xB0B4B8).shade(1 + i * 0.1).withAlpha(fade));
    }
}

void slime(cairo_t* cr, int w, int h) {
    shapes::ellipse(cr, w / 2.0, h / 2.0, w / 2.0 - 1, h / 2.0 - 1);
    shapes::fill(cr, Colour::hex(0x9CCC65, 0.55));
    // A small pale spot, left of the middle and slightly above it, gives the blob a wet shine.
    shapes::ellipse(cr, w / 2.0 - 3, h / 2.0 - 1, w / 6.0, h / 6.0);
    shapes::fill(cr, Colour::hex(0xFFFFFF, 0.5));
}

} // namespace

// Each lambda repeats the canvas size given to addClip, because the drawing functions place
// everything from w and h. Change both together, or the effect will be off centre or cut off.
void addParticlePictures(std::vector<ArtPicture>& out) {
    // Frame counts cover each effect's life at the frame rate the game plays it at.
    addClip(out, "effect_arrow_hit_ground", 24, 64, 48,
            [](cairo_t* cr, double t, int) { dirtPuff(cr, t, 64, 48); });
    addClip(out, "effect_arrow_hit_target", 24, 64, 64,
            [](cairo_t* cr, double t, int) { targetBurst(cr, t, 64, 64); });
    addClip(out, "particle_invis", 18, 32, 32,
            [](cairo_t* cr, double t, int) { fadePuff(cr, t, 32, 32); });
    addClip(out, "particle_animekawaii_arrow", 12, 24, 24,
            [](cairo_t* cr, double t, int) { kawaiiHeart(cr, t, 24, 24); });
    addClip(out, "particle_card1", 45, 28, 38,
            [](cairo_t* cr, double t, int) { card(cr, t, 28, 38, true); });
    addClip(out, "particle_card2", 45, 28, 38,
            [](cairo_t* cr, double t, int) { card(cr, t, 28, 38, false); });
    addClip(out, "particle_driada_leaf", 45, 28, 28,
            [](cairo_t* cr, double t, int) { leaf(cr, t, 28, 28); });
    addClip(out, "particle_egipet", 45, 24, 24,
            [](cairo_t* cr, double t, int) { goldAnkh(cr, t, 24, 24); });
    // Looping clips: the last frame leads back into the first.
    addClip(out, "particle_snow", 8, 24, 24,
            [](cairo_t* cr, double, int frame) { snowflake(cr, frame / 8.0, 24, 24); });
    // Like the snow, this divides the frame number by the frame count, giving 0 to 7/8. Progress 1
    // would look the same as 0 and show one picture twice in a row. The divisor must follow the
    // frame count if that changes.
    addClip(out, "particle_fire", 8, 40, 48,
            [](cairo_t* cr, double, int frame) { loopedFire(cr, frame / 8.0, 40, 48); });
    addClip(out, "particle_helthing_fire", 21, 32, 48,
            [](cairo_t* cr, double t, int) { risingFire(cr, t, 32, 48); });
    addClip(out, "particle_snail_smoke", 30, 40, 56,
            [](cairo_t* cr, double t, int) { snailSmoke(cr, t, 40, 56); });
    addPicture(out, "particle_snail_slime", 24, 10, [](cairo_t* cr) { slime(cr, 24, 10); });
}

} // namespace content
