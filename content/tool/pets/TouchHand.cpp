/*
 * Makes the art for showing a touch: a pointing hand, a ring and a soft disc. Each function
 * returns a part made of a name, a bounding box and a drawing callback, and nothing is drawn until
 * that callback is given an Ink. All three are laid out around the origin, so they line up when
 * placed on the same point.
 */
#include "pets/TouchHand.h"

#include <numbers>

namespace content::pets {

namespace {
const Rgb kSkin = hex(0xF7D3B2);
const Rgb kCuff = hex(0x4F9BE8);
const Rgb kTouch = hex(0x4FB3FF);
} // namespace

PartArt touchHandArt(const std::string& name, double size, double outline) {
    const double k = size / 100;
    // The callback runs after this function has returned, so it captures its numbers by value.
    return {name, {-14 * k, -6 * k, 66 * k, 104 * k}, [k, outline](const Ink& ink) {
                cairo_t* cr = ink.cr();
                cairo_save(cr);
                cairo_scale(cr, k, k);
                // The scale above also multiplies stroke widths, so the outline is divided by it
                // first: size 130 gives k = 1.3, and an outline of 2.4 becomes about 1.85 here and
                // 2.4 again once scaled.
                const double line = outline / k;
                // Sleeve cuff, palm with folded fingers, thumb, then the pointing finger.
                cairo_save(cr);
                cairo_translate(cr, 40, 88);
                cairo_rotate(cr, -0.35);
                ink.roundRect(-22, -8, 44, 22, 6);
                ink.paint(kCuff, line);
                cairo_restore(cr);
                cairo_move_to(cr, 2, 36);
                cairo_curve_to(cr, 2, 28, 14, 26, 18, 30);
                cairo_curve_to(cr, 24, 26, 32, 28, 34, 33);
                cairo_curve_to(cr, 40, 30, 48, 33, 48, 40);
                cairo_curve_to(cr, 54, 38, 60, 44, 58, 54);
                cairo_curve_to(cr, 56, 70, 50, 82, 40, 86);
                cairo_curve_to(cr, 28, 90, 14, 84, 8, 70);
                cairo_curve_to(cr, 4, 60, 2, 46, 2, 36);
                cairo_close_path(cr);
                ink.paint(kSkin, line);
                // Both finger creases are gathered into one path, which the single stroke after
                // the loop draws.
                for (double x : {26.0, 40.0}) {
                    cairo_move_to(cr, x, 36);
                    cairo_curve_to(cr, x + 1, 42, x, 46, x - 1, 48);
                }
                ink.line(darker(kSkin, 0.45), line * 0.6);
                cairo_save(cr);
                cairo_translate(cr, 8, 58);
                cairo_rotate(cr, -1.0);
                ink.roundRect(-5.5, -22, 11, 26, 5.5);
                ink.paint(kSkin, line);
                cairo_restore(cr);
                // Drawn after the palm and thumb so that it covers their outlines; its top edge
                // lies at y 0, which puts the fingertip on the anchor.
                ink.roundRect(-7, 0, 16, 44, 8);
                ink.paint(kSkin, line);
                ink.roundRect(-3, 3, 8, 8, 3);
                ink.flat(withAlpha(hex(0xFFFFFF), 0.6));
                cairo_restore(cr);
            }};
}

PartArt touchRingArt(const std::string& name, double radius, double outline) {
    return {
        name,
        {-radius - outline * 2, -radius - outline * 2, radius + outline * 2, radius + outline * 2},
        [radius, outline](const Ink& ink) {
            // The wider dark stroke goes first and the white one over it, leaving a dark rim of
            // (2.4 - 1.4) / 2 = 0.5 outlines on either side.
            ink.circle(0, 0, radius);
            ink.line(darker(kTouch, 0.4), outline * 2.4);
            ink.circle(0, 0, radius);
            ink.line(hex(0xFFFFFF), outline * 1.4);
        }};
}

PartArt touchPulseArt(const std::string& name, double radius) {
    return {name, {-radius, -radius, radius, radius}, [radius](const Ink& ink) {
                cairo_t* cr = ink.cr();
                cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, radius);
                // The colour stays the same at each stop and only alpha falls, gently up to 70% of
                // the radius and then to 0 at the rim, so the disc has no visible edge.
                cairo_pattern_add_color_stop_rgba(p, 0, kTouch.r, kTouch.g, kTouch.b, 0.75);
                cairo_pattern_add_color_stop_rgba(p, 0.7, kTouch.r, kTouch.g, kTouch.b, 0.45);
                cairo_pattern_add_color_stop_rgba(p, 1, kTouch.r, kTouch.g, kTouch.b, 0);
                cairo_set_source(cr, p);
                cairo_arc(cr, 0, 0, radius, 0, 2 * std::numbers::pi);
                cairo_fill(cr);
                cairo_pattern_destroy(p);
            }};
}

} // namespace content::pets
