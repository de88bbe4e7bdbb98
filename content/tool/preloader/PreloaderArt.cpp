/*
 * Paints the loading screen's pictures (two logos, a landscape and the two parts of a progress
 * bar) and a colour spectrum for a picker. Each painter opens its own canvas, draws from back to
 * front and returns the finished surface, so painters share no state and can run in any order. The
 * two bar painters take their sizes from the same header constants, which keeps the fill matched
 * to its trough. The spectrum is the exception in method: it writes pixels straight into the
 * surface's memory.
 */
#include "preloader/PreloaderArt.h"

#include "draw/Canvas.h"
#include "draw/FixedRandom.h"
#include "draw/Shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>

namespace content {
namespace {

constexpr double PI = std::numbers::pi;

// Shown centred on black: a heraldic crest with the maker's name under it.
Surface drawMakerLogo() {
    Canvas c(420, 300);
    cairo_t* cr = c.cr();
    const Colour amber = Colour::hex(0xF2A93B);
    const Colour cream = Colour::hex(0xFFF1D6);
    // The shield.
    cairo_move_to(cr, 150, 30);
    cairo_line_to(cr, 270, 30);
    cairo_curve_to(cr, 272, 120, 250, 170, 210, 196);
    cairo_curve_to(cr, 170, 170, 148, 120, 150, 30);
    cairo_close_path(cr);
    shapes::fillGradient(cr, amber.shade(1.2), amber.shade(0.75), 30, 196, cream, 6);
    // A striped (brindled) band across it and a crest on top.
    cairo_save(cr);
    // The shield's outline is traced again as a clip, because the stripes run from y 200 to 20 and
    // would stick out of a shield that spans 30 to 196. The restore below must come before the
    // rest: the three balls above the shield and the lettering under it lie outside this clip and
    // would vanish.
    cairo_move_to(cr, 150, 30);
    cairo_line_to(cr, 270, 30);
    cairo_curve_to(cr, 272, 120, 250, 170, 210, 196);
    cairo_curve_to(cr, 170, 170, 148, 120, 150, 30);
    cairo_close_path(cr);
    cairo_clip(cr);
    for (int i = 0; i < 6; ++i) {
        cairo_move_to(cr, 140 + i * 26, 200);
        cairo_line_to(cr, 175 + i * 26, 20);
    }
    shapes::stroke(cr, Colour::hex(0x7A4A12, 0.45), 8);
    cairo_restore(cr);
    shapes::star(cr, 210, 98, 30, 13, 5);
    shapes::fillOutlined(cr, cream, Colour::hex(0x7A4A12), 3);
    for (int i = 0; i < 3; ++i) {
        shapes::ellipse(cr, 180 + i * 30, 18, 9, 9);
        shapes::fillOutlined(cr, cream, amber.shade(0.7), 3);
    }
    shapes::centredText(cr, "BRINDLECREST", 210, 242, 40, cream, Colour::hex(0x7A4A12), 0);
    shapes::centredText(cr, "GAMES", 210, 280, 22, amber, amber, 0);
    return c.finish();
}

// Shown on sky blue at the top of the screen: the game's name with a bow and an arrow.
Surface drawGameLogo() {
    Canvas c(640, 230);
    cairo_t* cr = c.cr();
    const Colour wood = Colour::hex(0x9C6233);
    // A bow drawn behind the name.
    cairo_arc(cr, 320, 330, 300, PI * 1.18, PI * 1.82);
    shapes::stroke(cr, wood.shade(0.6), 20);
    // The same arc, thinner: 13 over 20 leaves a dark rim of 3.5 px on both sides.
    cairo_arc(cr, 320, 330, 300, PI * 1.18, PI * 1.82);
    shapes::stroke(cr, wood, 13);
    // The string starts where the arc does, at about (67, 169). The arc is symmetric about x 320,
    // the middle of the canvas, so the other end is simply 640 - sx at the same height.
    const double sx = 320 + 300 * std::cos(PI * 1.18);
    const double sy = 330 + 300 * std::sin(PI * 1.18);
    cairo_move_to(cr, sx, sy);
    cairo_line_to(cr, 640 - sx, sy);
    shapes::stroke(cr, Colour::hex(0xFFFFFF, 0.9), 3);
    // The name: thick dark outline, warm fill, a light top edge.
    const Colour fill = Colour::hex(0xFFC93C);
    // This pass is the shadow: half transparent, 2 px right, 6 px down and with a wider outline.
    // It must be drawn before the name itself.
    shapes::centredText(cr, "Fletchwyn", 322, 126, 100, Colour::hex(0x3B1F0A, 0.5),
                        Colour::hex(0x3B1F0A, 0.5), 22);
    shapes::centredText(cr, "Fletchwyn", 320, 120, 100, fill, Colour::hex(0x5A2E0E), 18);
    // An arrow through the name.
    cairo_move_to(cr, 40, 190);
    cairo_line_to(cr, 580, 190);
    shapes::stroke(cr, Colour::hex(0x5A2E0E), 9);
    cairo_move_to(cr, 40, 190);
    cairo_line_to(cr, 580, 190);
    shapes::stroke(cr, Colour::hex(0xD7A15E), 5);
    // The head begins at x 570, ahead of the shaft's end at 580, and so covers it.
    cairo_move_to(cr, 570, 176);
    cairo_line_to(cr, 610, 190);
    cairo_line_to(cr, 570, 204);
    cairo_close_path(cr);
    shapes::fillOutlined(cr, Colour::hex(0xD6DEE6), Colour::hex(0x4A5561), 3);
    for (int i = 0; i < 2; ++i) {
        cairo_move_to(cr, 42 + i * 18, 190);
        cairo_line_to(cr, 62 + i * 18, 172);
        cairo_line_to(cr, 82 + i * 18, 172);
        cairo_line_to(cr, 62 + i * 18, 190);
        cairo_line_to(cr, 82 + i * 18, 208);
        cairo_line_to(cr, 62 + i * 18, 208);
        cairo_close_path(cr);
        shapes::fillOutlined(cr, Colour::hex(0xE5484D), Colour::hex(0x8E1F22), 2);
    }
    return c.finish();
}

// Height of the far ridge at x, with y growing downward. Two sines of unrelated lengths keep the
// ridge from looking repeated, and the result stays within 68 to 132. The outline and the trees
// both use it, so trees follow any change of shape.
double farHill(double x) {
    return 100 + 22 * std::sin(x * 0.011) + 10 * std::sin(x * 0.031);
}
// Stays within 145 to 185, which is below the far ridge's lowest point of 132, so a band of far
// hill shows across the whole width.
double nearHill(double x) {
    return 165 + 14 * std::sin(x * 0.008 + 1.3) + 6 * std::sin(x * 0.027);
}

// The bottom of the preloader: a strip of green hills with a few trees, full stage width.
Surface drawBottom() {
    constexpr int W = 960;
    constexpr int H = 240;
    Canvas c(W, H);
    cairo_t* cr = c.cr();
    // A fixed seed gives the same trees and grass on each build. The draws come from one sequence,
    // so one more draw among the trees would also move all the grass.
    FixedRandom rnd(3);
    const Colour far = Colour::hex(0x8FD16B);
    const Colour near = Colour::hex(0x5DB548);
    cairo_move_to(cr, 0, H);
    // The step of 10 divides 960 evenly, so the last point falls exactly on the right edge.
    for (int x = 0; x <= W; x += 10) {
        cairo_line_to(cr, x, farHill(x));
    }
    cairo_line_to(cr, W, H);
    cairo_close_path(cr);
    shapes::fillOutlined(cr, far, far.shade(0.8), 3);
    for (int i = 0; i < 7; ++i) {
        // Trees stand on the far hills, their trunks sunk a little into the slope.
        const double x = 60 + i * 140 + rnd.range(-30, 30);
        // With 14 px sunk, 16 of the trunk's 30 px rise above the ridge. Trees are painted before
        // the near hill, which covers whatever reaches below its line.
        const double base = farHill(x) + 14;
        cairo_rectangle(cr, x - 4, base - 30, 8, 30);
        shapes::fill(cr, Colour::hex(0x7A5230));
        shapes::ellipse(cr, x, base - 48, 22, 26);
        shapes::fillOutlined(cr, Colour::hex(0x3E9A3A), Colour::hex(0x2B6E29), 3);
    }
    cairo_move_to(cr, 0, H);
    for (int x = 0; x <= W; x += 10) {
        cairo_line_to(cr, x, nearHill(x));
    }
    cairo_line_to(cr, W, H);
    cairo_close_path(cr);
    shapes::fillOutlined(cr, near, near.shade(0.8), 3);
    for (int i = 0; i < 40; ++i) {
        const double x = rnd.range(0, W);
        // Blades are rooted at 188 or lower, under the near ridge's deepest point of 185, so no
        // tuft starts in the air. All 40 tufts gather in one path and are stroked once.
        const double y = rnd.range(188, H - 6);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + 3, y - 8);
        cairo_move_to(cr, x + 5, y);
        cairo_line_to(cr, x + 6, y - 6);
    }
    shapes::stroke(cr, near.shade(0.75), 2);
    return c.finish();
}

Surface drawBarBackground() {
    Canvas c(PRELOADER_BAR_BG_W, PRELOADER_BAR_BG_H);
    cairo_t* cr = c.cr();
    shapes::roundedRect(cr, 2, 2, PRELOADER_BAR_BG_W - 4, PRELOADER_BAR_BG_H - 4,
                        (PRELOADER_BAR_BG_H - 4) / 2.0);
    shapes::fillOutlined(cr, Colour::hex(0x1B3A5C, 0.85), Colour::hex(0xFFFFFF), 4);
    // The trough is 2 px larger than the fill on each side: an inset of 11 gives 283 by 30 around
    // a fill of 279 by 26.
    const double in = PRELOADER_BAR_INSET - 2;
    shapes::roundedRect(cr, in, in, PRELOADER_BAR_BG_W - 2 * in, PRELOADER_BAR_BG_H - 2 * in,
                        (PRELOADER_BAR_BG_H - 2 * in) / 2.0);
    shapes::fill(cr, Colour::hex(0x0B1E33));
    return c.finish();
}

Surface drawBarFill() {
    const int w = PRELOADER_BAR_BG_W - 2 * PRELOADER_BAR_INSET;
    const int h = PRELOADER_BAR_BG_H - 2 * PRELOADER_BAR_INSET;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    shapes::roundedRect(cr, 0, 0, w, h, h / 2.0);
    shapes::fillGradient(cr, Colour::hex(0xB6F07A), Colour::hex(0x4CAF2F), 0, h,
                         Colour::hex(0x4CAF2F), 0);
    // The gloss is a strip over the upper part, 7.8 px high. It starts 10.4 px in from both ends
    // to keep clear of the rounded caps.
    shapes::roundedRect(cr, h * 0.4, 3, w - h * 0.8, h * 0.3, h * 0.15);
    shapes::fill(cr, Colour{1, 1, 1, 0.5});
    return c.finish();
}

/// Hue in [0, 1) to a full RGB colour.
void hueColour(double hue, double rgb[3]) {
    // Each channel follows the same trapezoid, shifted by a third of the circle. For hue 0, k is
    // 5, 3 and 1, which gives 1, 0, 0: pure red. For hue 1/3, k is 1, 5 and 3, which gives pure
    // green.
    const double offsets[3] = {5, 3, 1};
    for (int i = 0; i < 3; ++i) {
        const double k = std::fmod(offsets[i] + hue * 6, 6.0);
        rgb[i] = 1 - std::max(0.0, std::min({k, 4 - k, 1.0}));
    }
}

} // namespace

std::vector<ArtPicture> makePreloaderPictures() {
    std::vector<ArtPicture> out;
    out.push_back({"brindlecrest_logo", drawMakerLogo()});
    out.push_back({"GameLogo", drawGameLogo()});
    out.push_back({"preloader_back", drawBottom()});
    out.push_back({"preloader_bg", drawBarBackground()});
    out.push_back({"preloader_bar", drawBarFill()});
    return out;
}

Surface makeSpectrum() {
    // The picker shows it stretched to 380 x 245, so it is made at that size.
    constexpr int W = 380;
    constexpr int H = 245;
    Canvas c(W, H);
    cairo_surface_t* s = cairo_get_target(c.cr());
    // Cairo requires a flush before its pixels are touched directly and a mark_dirty afterwards;
    // otherwise it may work from stale contents.
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < H; ++y) {
        // Dividing by H - 1 makes the last row exactly black. Hue is divided by W instead, since
        // hue 1 would only repeat the red of the first column.
        const double v = static_cast<double>(y) / (H - 1); // 0 white .. 0.5 full .. 1 black
        for (int x = 0; x < W; ++x) {
            double rgb[3];
            hueColour(static_cast<double>(x) / W, rgb);
            std::uint32_t px = 0xFF000000u;
            for (int i = 0; i < 3; ++i) {
                // The upper half blends from white to the hue, the lower half from the hue to
                // black, and both give rgb[i] at 0.5. A channel of 0 is 0.5 at v = 0.25, stored as
                // 128.
                const double ch = v < 0.5 ? 1 + (rgb[i] - 1) * (v * 2) : rgb[i] * (2 - v * 2);
                const auto byte = static_cast<std::uint32_t>(std::lround(ch * 255));
                px |= byte << (16 - 8 * i);
            }
            // Rows are found by stride, because cairo may pad them beyond W * 4 bytes.
            std::memcpy(data + static_cast<std::ptrdiff_t>(y) * stride + x * 4, &px, 4);
        }
    }
    cairo_surface_mark_dirty(s);
    return c.finish();
}

} // namespace content
