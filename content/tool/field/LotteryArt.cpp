#include "draw/Clip.h"
#include "draw/Shapes.h"
#include "field/FieldArt.h"
#include "field/Treasure.h"

#include <cmath>
#include <numbers>

namespace content {
namespace {

constexpr double PI = std::numbers::pi;
const Colour WHITE{1, 1, 1, 1};

/// A pill-shaped button face over its drop shadow; the pressed look is darker and sunk.
void pill(cairo_t* cr, int w, int h, const Colour& face, bool pressed) {
    const double sink = pressed ? 4 : 0;
    const double r = (h - 14) / 2.0;
    if (!pressed) {
        shapes::roundedRect(cr, 6, 10, w - 12, h - 14, r);
        shapes::fill(cr, Colour{0, 0, 0, 0.3});
    }
    const Colour f = pressed ? face.shade(0.8) : face;
    shapes::roundedRect(cr, 6, 4 + sink, w - 12, h - 14, r);
    shapes::fillGradient(cr, f.shade(1.25), f.shade(0.85), 4, h - 10, f.shade(0.55), 5);
    shapes::roundedRect(cr, 20, 10 + sink, w - 40, (h - 14) * 0.35, r * 0.5);
    shapes::fill(cr, Colour{1, 1, 1, pressed ? 0.12 : 0.22});
}

/// A wrapped gift with a bow, centred on (cx, cy), `s` wide.
void gift(cairo_t* cr, double cx, double cy, double s, const Colour& box) {
    shapes::roundedRect(cr, cx - s / 2, cy - s * 0.3, s, s * 0.75, 4);
    shapes::fillOutlined(cr, box, box.shade(0.6), 3);
    shapes::roundedRect(cr, cx - s * 0.58, cy - s * 0.45, s * 1.16, s * 0.22, 4);
    shapes::fillOutlined(cr, box.shade(1.15), box.shade(0.6), 3);
    cairo_rectangle(cr, cx - s * 0.09, cy - s * 0.45, s * 0.18, s * 0.9);
    shapes::fill(cr, Colour::hex(0xFFE66B));
    for (const double side : {-1.0, 1.0}) {
        shapes::ellipse(cr, cx + side * s * 0.2, cy - s * 0.56, s * 0.2, s * 0.12);
        shapes::fillOutlined(cr, Colour::hex(0xFFE66B), Colour::hex(0xC99A1A), 2.5);
    }
}

/// The strip's lottery button: a gift and an arrow on a green pill. Frame 1 lights the gift up,
/// so the two-frame clip blinks.
void lotteryStripButton(cairo_t* cr, int frame, bool pressed) {
    constexpr int W = 240;
    constexpr int H = 112;
    pill(cr, W, H, Colour::hex(0x3DBB5A), pressed);
    const double sink = pressed ? 4 : 0;
    gift(cr, 78, 58 + sink, 62, frame == 1 ? Colour::hex(0xFF7FA0) : Colour::hex(0xE8436A));
    if (frame == 1) {
        shapes::star(cr, 112, 28 + sink, 12, 3, 4);
        shapes::fill(cr, WHITE);
    }
    cairo_move_to(cr, 140, 34 + sink);
    cairo_line_to(cr, 190, 56 + sink);
    cairo_line_to(cr, 140, 78 + sink);
    cairo_close_path(cr);
    shapes::fillOutlined(cr, WHITE, Colour{0, 0, 0, 0.15}, 3);
}

/// The strip's video button: a film screen with a play mark on a blue pill and the crystal it
/// pays beside it; frame 1 makes the crystal glint.
void videoStripButton(cairo_t* cr, int frame) {
    constexpr int W = 240;
    constexpr int H = 112;
    pill(cr, W, H, Colour::hex(0x3A8DF0), false);
    shapes::roundedRect(cr, 36, 26, 110, 62, 8);
    shapes::fillOutlined(cr, Colour::hex(0x1E2B48), WHITE, 4);
    cairo_move_to(cr, 78, 40);
    cairo_line_to(cr, 110, 57);
    cairo_line_to(cr, 78, 74);
    cairo_close_path(cr);
    shapes::fill(cr, WHITE);
    // The reward: an upright crystal, larger and sparkling in frame 1.
    treasure::crystal(cr, 186, 58, frame == 1 ? 31 : 27);
    if (frame == 1) {
        shapes::star(cr, 210, 30, 11, 2.5, 4);
        shapes::fill(cr, WHITE);
    }
}

/// The rating strip's button: a heart on a violet pill.
void likeButton(cairo_t* cr) {
    constexpr int W = 120;
    constexpr int H = 56;
    pill(cr, W, H, Colour::hex(0x9B59E0), false);
    const double cx = W / 2.0;
    const double cy = 25;
    const double s = 15;
    cairo_move_to(cr, cx, cy + s * 0.9);
    cairo_curve_to(cr, cx - s * 1.3, cy, cx - s * 0.8, cy - s * 1.0, cx, cy - s * 0.35);
    cairo_curve_to(cr, cx + s * 0.8, cy - s * 1.0, cx + s * 1.3, cy, cx, cy + s * 0.9);
    cairo_close_path(cr);
    shapes::fillOutlined(cr, Colour::hex(0xFF5C8A), WHITE, 2.5);
}

/// The lottery screen's draw button: an orange pill with room for the price and its icon; the
/// disabled look is grey.
void drawButton(cairo_t* cr, const Colour& face, bool pressed) {
    pill(cr, 300, 110, face, pressed);
}

/// Rays round a centre: `count` wedges of `reach` radius.
void rays(cairo_t* cr, double c, double reach, int count, double width, const Colour& colour) {
    for (int i = 0; i < count; ++i) {
        const double a = 2 * PI * i / count;
        cairo_move_to(cr, c, c);
        cairo_arc(cr, c, c, reach, a - width / 2, a + width / 2);
        cairo_close_path(cr);
    }
    shapes::fill(cr, colour);
}

} // namespace

void addLotteryPictures(std::vector<ArtPicture>& out) {
    addPicture(out, "b_lottery20000", 300, 110,
               [](cairo_t* cr) { drawButton(cr, Colour::hex(0xF39A2B), false); });
    addPicture(out, "b_lottery2_down0000", 300, 110,
               [](cairo_t* cr) { drawButton(cr, Colour::hex(0xF39A2B), true); });
    addPicture(out, "b_lottery2_disable0000", 300, 110,
               [](cairo_t* cr) { drawButton(cr, Colour::hex(0x9A9A9A), false); });

    // The rays behind a newly won pet, 400 square, shown at half scale: a glow, a wide burst
    // that turns slowly, a halo ring and a thin burst that two copies turn both ways.
    constexpr int RAYS = 400;
    constexpr double C = RAYS / 2.0;
    addPicture(out, "effect_pet_10000", RAYS, RAYS, [](cairo_t* cr) {
        shapes::ellipse(cr, C, C, C * 0.55, C * 0.55);
        shapes::fillRadial(cr, C, C, C * 0.55, Colour::hex(0xFFFFFF, 0.9),
                           Colour::hex(0xFFF3A0, 0));
    });
    addPicture(out, "effect_pet_20000", RAYS, RAYS,
               [](cairo_t* cr) { rays(cr, C, C - 2, 12, 0.22, Colour::hex(0xFFD54A, 0.55)); });
    addPicture(out, "effect_pet_30000", RAYS, RAYS, [](cairo_t* cr) {
        shapes::ellipse(cr, C, C, C * 0.8, C * 0.8);
        shapes::fillRadial(cr, C, C, C * 0.8, Colour::hex(0xFFF6C8, 0), Colour::hex(0xFFB74D, 0.7));
    });
    addPicture(out, "effect_pet_40000", RAYS, RAYS,
               [](cairo_t* cr) { rays(cr, C, C - 2, 20, 0.06, Colour::hex(0xFFFFFF, 0.8)); });

    // Strip buttons, drawn at twice their shown size.
    for (int frame = 0; frame < 2; ++frame) {
        addPicture(out, frameName("b_eventLotery_out", frame), 240, 112,
                   [frame](cairo_t* cr) { lotteryStripButton(cr, frame, false); });
        addPicture(out, frameName("b_eventLotery_down", frame), 240, 112,
                   [frame](cairo_t* cr) { lotteryStripButton(cr, frame, true); });
        addPicture(out, frameName("b_eventAd_out", frame), 240, 112,
                   [frame](cairo_t* cr) { videoStripButton(cr, frame); });
    }
    addPicture(out, "b_eventLike0000", 120, 56, likeButton);
}

} // namespace content
