/*
 * Draws wrapped gifts and a burst of light with cairo, at whatever size and colours the caller
 * passes. A box is painted in layers, first the body and its vertical ribbon, then the lid with
 * its bow over the top edge, and the lid can also be drawn alone at the same place. The
 * proportions are fractions of w and h, while only the outline is an absolute width.
 */
#include "pets/GiftBox.h"

#include <cmath>
#include <initializer_list>
#include <numbers>

namespace content::pets {

namespace {

void bow(const Ink& ink, double cx, double top, double w, Rgb ribbon, double outline) {
    cairo_t* cr = ink.cr();
    for (double d : {-1.0, 1.0}) {
        cairo_move_to(cr, cx, top);
        // d mirrors the loop to the other side. The loops rise about 0.24 w above `top`, so the
        // bow stands outside the height h of the box.
        cairo_curve_to(cr, cx + d * w * 0.1, top - w * 0.32, cx + d * w * 0.42, top - w * 0.3,
                       cx + d * w * 0.3, top - w * 0.05);
        cairo_close_path(cr);
        ink.paint(ribbon, outline);
    }
    ink.ellipse(cx, top - w * 0.03, w * 0.07, w * 0.06);
    ink.paint(lighter(ribbon, 0.2), outline);
}

} // namespace

void drawGiftLid(const Ink& ink, double cx, double cy, double w, double h, Rgb paper, Rgb ribbon,
                 double outline) {
    // cy is the centre of the whole box, not of the lid: with cy 0 and h 70 the lid spans -35 to
    // -19.6. The same 0.22 is used in drawGiftBox and has to match.
    const double lidH = h * 0.22;
    const double top = cy - h / 2;
    bow(ink, cx, top, w, ribbon, outline);
    ink.roundRect(cx - w * 0.54, top, w * 1.08, lidH, lidH * 0.25);
    ink.paint(lighter(paper, 0.08), outline);
    // The strip is inset by half an outline at both ends to leave the lid's edge line whole; lidH
    // has to be larger than `outline`.
    ink.roundRect(cx - w * 0.08, top + outline * 0.5, w * 0.16, lidH - outline, 0);
    ink.flat(ribbon);
}

void drawGiftBox(const Ink& ink, double cx, double cy, double w, double h, Rgb paper, Rgb ribbon,
                 double outline) {
    const double lidH = h * 0.22;
    const double top = cy - h / 2;
    // The body starts at 0.8 of the lid's height, so the lid overlaps it and no gap shows.
    ink.roundRect(cx - w / 2, top + lidH * 0.8, w, h - lidH * 0.8, w * 0.04);
    ink.paint(paper, outline);
    ink.roundRect(cx - w * 0.08, top + lidH, w * 0.16, h - lidH - outline * 0.5, 0);
    ink.flat(ribbon);
    drawGiftLid(ink, cx, cy, w, h, paper, ribbon, outline);
}

void drawRays(const Ink& ink, double r, int rays, Rgb c) {
    cairo_t* cr = ink.cr();
    cairo_pattern_t* fade = cairo_pattern_create_radial(0, 0, 0, 0, 0, r);
    cairo_pattern_add_color_stop_rgba(fade, 0, c.r, c.g, c.b, c.a);
    cairo_pattern_add_color_stop_rgba(fade, 1, c.r, c.g, c.b, 0);
    const double step = 2 * std::numbers::pi / rays;
    for (int i = 0; i < rays; ++i) {
        const double a = i * step;
        cairo_move_to(cr, 0, 0);
        // Each ray fills 0.44 of its step: with 14 rays that is about 11 of 26 degrees.
        cairo_line_to(cr, r * std::cos(a - step * 0.22), r * std::sin(a - step * 0.22));
        cairo_line_to(cr, r * std::cos(a + step * 0.22), r * std::sin(a + step * 0.22));
        cairo_close_path(cr);
    }
    cairo_set_source(cr, fade);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this only gives up the local one.
    cairo_pattern_destroy(fade);
}

} // namespace content::pets
