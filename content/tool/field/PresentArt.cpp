#include "draw/Clip.h"
#include "draw/Shapes.h"
#include "field/FieldArt.h"

#include <cmath>
#include <numbers>

namespace content {
namespace {

const Colour WHITE{1, 1, 1, 1};
const Colour PAPER = Colour::hex(0xE8475F);
const Colour RIBBON = Colour::hex(0xFFD24A);

/// A wrapped gift `w` wide centred on (cx, cy), its lid raised by `lift`.
void drawGift(cairo_t* cr, double cx, double cy, double w, double lift) {
    const double h = w * 0.8;
    const double line = std::max(2.0, w * 0.04);
    const Colour outline = PAPER.shade(0.6);
    const double bodyTop = cy - h / 2 + h * 0.28;
    shapes::roundedRect(cr, cx - w * 0.45, bodyTop, w * 0.9, cy + h / 2 - bodyTop, w * 0.06);
    shapes::fillOutlined(cr, PAPER, outline, line);
    cairo_rectangle(cr, cx - w * 0.08, bodyTop, w * 0.16, cy + h / 2 - bodyTop);
    shapes::fill(cr, RIBBON);
    const double lidTop = cy - h / 2 - lift;
    shapes::roundedRect(cr, cx - w / 2, lidTop, w, h * 0.26, w * 0.05);
    shapes::fillOutlined(cr, PAPER.shade(1.1), outline, line);
    cairo_rectangle(cr, cx - w * 0.08, lidTop, w * 0.16, h * 0.26);
    shapes::fill(cr, RIBBON);
    // The bow: two loops over the lid.
    for (int side : {-1, 1}) {
        shapes::ellipse(cr, cx + side * w * 0.14, lidTop - w * 0.07, w * 0.14, w * 0.08);
        shapes::fillOutlined(cr, RIBBON, RIBBON.shade(0.7), line * 0.8);
    }
}

/// The present screen's wide button: a pill with the gift on it.
void drawPresentButton(cairo_t* cr, int w, int h, bool pressed) {
    const Colour face = pressed ? Colour::hex(0x2F9A4A) : Colour::hex(0x3DBB5A);
    const double sink = pressed ? 4 : 0;
    shapes::roundedRect(cr, 4, 10, w - 8, h - 14, (h - 14) / 2.0);
    shapes::fill(cr, Colour{0, 0, 0, 0.3});
    shapes::roundedRect(cr, 4, 4 + sink, w - 8, h - 14, (h - 14) / 2.0);
    shapes::fillOutlined(cr, face, face.shade(0.6), 4);
    drawGift(cr, w / 2.0, h / 2.0 - 3 + sink, h * 0.62, 0);
}

} // namespace

void addPresentPictures(std::vector<ArtPicture>& out) {
    constexpr int W = 300;
    constexpr int H = 90;
    addPicture(out, "b_present0000", W, H, [](cairo_t* cr) { drawPresentButton(cr, W, H, false); });
    addPicture(out, "b_present_down0000", W, H,
               [](cairo_t* cr) { drawPresentButton(cr, W, H, true); });
    // The strip's button, shown at half scale: the gift in a gold ring, its lid hopping.
    constexpr int SIZE = 140;
    addClip(out, "b_eventPresent_out", 2, SIZE, SIZE, [](cairo_t* cr, double, int frame) {
        shapes::ellipse(cr, SIZE / 2.0, SIZE / 2.0, SIZE / 2.0 - 6, SIZE / 2.0 - 6);
        shapes::fillOutlined(cr, WHITE, RIBBON.shade(0.8), 8);
        drawGift(cr, SIZE / 2.0, SIZE / 2.0 + 8, SIZE * 0.52, frame == 0 ? 0 : SIZE * 0.08);
    });
}

} // namespace content
