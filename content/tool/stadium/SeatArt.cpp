#include "draw/Clip.h"
#include "draw/Shapes.h"
#include "stadium/StadiumArt.h"
#include "stadium/VisitorLook.h"

#include <string>

namespace content {
namespace {

const Colour INK = Colour::hex(0x3A2E26);
const Colour WOOD = Colour::hex(0xC98B4E);
const Colour PLUSH = Colour::hex(0xB23A48);
const Colour STONE = Colour::hex(0xE8E2D6);
const Colour GILT = Colour::hex(0xE0B24A);

std::string typed(const std::string& prefix, int type) {
    return prefix + std::to_string(type) + "0000";
}

// A chair-back and seat slab on legs: the plain seats of kinds 1 and 2 (picture pixels).
void bench(cairo_t* cr, double w, double h, double line) {
    cairo_rectangle(cr, w * 0.14, h * 0.7, w * 0.07, h * 0.3);
    cairo_rectangle(cr, w * 0.79, h * 0.7, w * 0.07, h * 0.3);
    shapes::fillOutlined(cr, WOOD.shade(0.75), INK, line);
    shapes::roundedRect(cr, w * 0.2, h * 0.1, w * 0.6, h * 0.5, line * 2);
    shapes::fillOutlined(cr, WOOD, INK, line);
    cairo_rectangle(cr, w * 0.24, h * 0.25, w * 0.52, h * 0.05);
    shapes::fill(cr, WOOD.shade(0.85));
    shapes::roundedRect(cr, w * 0.08, h * 0.58, w * 0.84, h * 0.13, line);
    shapes::fillOutlined(cr, WOOD.shade(1.1), INK, line);
}

// Kind 3: a plush armchair, its seat front left free for the colour element.
void armchair(cairo_t* cr) {
    shapes::roundedRect(cr, 30, 20, 140, 140, 24);
    shapes::fillOutlined(cr, PLUSH, INK, 4);
    shapes::roundedRect(cr, 8, 90, 40, 110, 14);
    shapes::roundedRect(cr, 152, 90, 40, 110, 14);
    shapes::fillOutlined(cr, PLUSH.shade(0.85), INK, 4);
    shapes::roundedRect(cr, 40, 140, 120, 24, 8);
    shapes::fillOutlined(cr, PLUSH.shade(1.15), INK, 4);
}

// Kinds 4 and 5: a lodge frame (roof, pillars, floor) open in the middle, for half scale.
void lodge(cairo_t* cr, double w, double h, const Colour& frame) {
    const double pillar = w * 0.09;
    cairo_rectangle(cr, 0, 0, pillar, h);
    cairo_rectangle(cr, w - pillar, 0, pillar, h);
    shapes::fillOutlined(cr, frame, INK, 4);
    cairo_move_to(cr, 0, h * 0.11);
    cairo_line_to(cr, w / 2, 0);
    cairo_line_to(cr, w, h * 0.11);
    cairo_line_to(cr, w, h * 0.16);
    cairo_line_to(cr, 0, h * 0.16);
    cairo_close_path(cr);
    shapes::fillOutlined(cr, frame.shade(1.08), INK, 4);
    cairo_rectangle(cr, 0, h * 0.94, w, h * 0.06);
    shapes::fillOutlined(cr, frame.shade(0.85), INK, 4);
    shapes::ellipse(cr, w / 2, h * 0.08, w * 0.05, w * 0.05);
    shapes::fillOutlined(cr, GILT, INK, 3);
}

// A throne bench on the lodge floor: back, seat, legs (full scale).
void throne(cairo_t* cr, double w, double h, double seatY) {
    cairo_rectangle(cr, w * 0.12, seatY, w * 0.1, h - seatY);
    cairo_rectangle(cr, w * 0.78, seatY, w * 0.1, h - seatY);
    shapes::fillOutlined(cr, WOOD.shade(0.7), INK, 1.5);
    shapes::roundedRect(cr, w * 0.1, 0, w * 0.8, seatY + 2, w * 0.2);
    shapes::fillOutlined(cr, PLUSH, INK, 1.5);
    shapes::roundedRect(cr, 0, seatY, w, h * 0.12, 3);
    shapes::fillOutlined(cr, GILT, INK, 1.5);
}

// The lodge's back wall in the visitor type's colour, its motif repeated faintly.
void backWall(cairo_t* cr, double w, double h, int type) {
    const Colour colour = VisitorLook::colour(type);
    cairo_rectangle(cr, 0, 0, w, h);
    shapes::fillGradient(cr, colour.shade(1.35), colour.shade(1.05), 0, h, INK.withAlpha(0.5), 1);
    cairo_push_group(cr);
    VisitorLook::drawMotif(cr, type, w / 2, h * 0.3, w * 0.16);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.45);
}

// A small stand with the type's pennant: kind 4's decoration.
void pennant(cairo_t* cr, double w, double h, int type) {
    const Colour colour = VisitorLook::colour(type);
    cairo_rectangle(cr, w / 2 - 1.5, 4, 3, h - 8);
    shapes::fill(cr, INK);
    cairo_rectangle(cr, w * 0.2, h - 6, w * 0.6, 6);
    shapes::fillOutlined(cr, STONE, INK, 1);
    shapes::roundedRect(cr, 2, 4, w - 4, h * 0.55, 4);
    shapes::fillOutlined(cr, colour, INK, 1.5);
    VisitorLook::drawMotif(cr, type, w / 2, 4 + h * 0.275, w * 0.3);
}

// A balustrade with the type's banner across the front of the grand box: kind 5's decoration.
void balustrade(cairo_t* cr, double w, double h, int type) {
    const Colour colour = VisitorLook::colour(type);
    cairo_rectangle(cr, 0, h * 0.25, w, h * 0.75);
    shapes::fillOutlined(cr, STONE, INK, 1.5);
    for (double x = 8; x < w - 4; x += 14) {
        cairo_rectangle(cr, x, h * 0.35, 6, h * 0.55);
        shapes::fill(cr, STONE.shade(0.8));
    }
    shapes::roundedRect(cr, w * 0.25, 0, w * 0.5, h * 0.9, 5);
    shapes::fillOutlined(cr, colour, INK, 1.5);
    VisitorLook::drawMotif(cr, type, w / 2, h * 0.45, h * 0.32);
}

// Kind 3's seat front in the type's colour, for half scale.
void colourElement(cairo_t* cr, int type) {
    shapes::roundedRect(cr, 2, 2, 124, 52, 12);
    shapes::fillOutlined(cr, VisitorLook::colour(type), INK, 4);
    VisitorLook::drawMotif(cr, type, 64, 28, 20);
}

// Runs `draw` with the origin moved to (x, y) and the drawing scaled by `scale`.
template <typename Draw> void placed(cairo_t* cr, double x, double y, double scale, Draw draw) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    draw();
    cairo_restore(cr);
}

} // namespace

void drawSeat(cairo_t* cr, int kind, int type) {
    switch (kind) {
    case 1:
        placed(cr, 0, 0, 0.5, [cr] { bench(cr, 100, 100, 3); });
        break;
    case 2:
        placed(cr, 0, 0, 0.5, [cr] { bench(cr, 200, 100, 3); });
        break;
    case 3:
        placed(cr, 0, 0, 0.5, [cr] { armchair(cr); });
        placed(cr, 18, 72, 0.5, [cr, type] { colourElement(cr, type); });
        break;
    case 4:
        placed(cr, 4, 4, 1, [cr, type] { backWall(cr, 92, 140, type); });
        placed(cr, 0, 0, 0.5, [cr] { lodge(cr, 200, 300, Colour::hex(0xD9CBB0)); });
        placed(cr, 20, 45, 1, [cr] { throne(cr, 60, 70, 40); });
        placed(cr, 25, 103, 1, [cr, type] { pennant(cr, 30, 46, type); });
        break;
    default:
        placed(cr, 0, 5, 1, [cr, type] { backWall(cr, 150, 190, type); });
        placed(cr, 0, 0, 0.5, [cr] { lodge(cr, 300, 400, STONE); });
        placed(cr, 38, 52, 1, [cr] { throne(cr, 74, 95, 69); });
        placed(cr, 24, 142, 1, [cr, type] { balustrade(cr, 102, 52, type); });
        break;
    }
}

void addSeatPictures(std::vector<ArtPicture>& out) {
    // Main pictures, drawn for half scale: exactly the kind's cells.
    addPicture(out, "seat_10000", 100, 100, [](cairo_t* cr) { bench(cr, 100, 100, 3); });
    addPicture(out, "seat_20000", 200, 100, [](cairo_t* cr) { bench(cr, 200, 100, 3); });
    addPicture(out, "seat_30000", 200, 200, [](cairo_t* cr) { armchair(cr); });
    addPicture(out, "seat_40000", 200, 300,
               [](cairo_t* cr) { lodge(cr, 200, 300, Colour::hex(0xD9CBB0)); });
    addPicture(out, "seat_50000", 300, 400, [](cairo_t* cr) { lodge(cr, 300, 400, STONE); });
    // Benches at full scale: kind 4's at (20, 45), its seat at 87; kind 5's at (38, 52), at 123.
    addPicture(out, "seat_4_seat_10000", 60, 70, [](cairo_t* cr) { throne(cr, 60, 70, 40); });
    addPicture(out, "seat_5_seat_10000", 74, 95, [](cairo_t* cr) { throne(cr, 74, 95, 69); });

    for (int type = 1; type <= VisitorLook::TYPES; ++type) {
        // Kind 3's seat front at (18, 72), half scale: 64 x 28 on screen.
        addPicture(out, typed("seat_3_color_element_", type), 128, 56,
                   [type](cairo_t* cr) { colourElement(cr, type); });
        // Kind 4 at full scale: back wall at (4, 4), decoration at y 103 and x 23 to 69.
        addPicture(out, typed("seat_4_bg_", type), 92, 140,
                   [type](cairo_t* cr) { backWall(cr, 92, 140, type); });
        addPicture(out, typed("seat_4_decor_", type), 30, 46,
                   [type](cairo_t* cr) { pennant(cr, 30, 46, type); });
        // Kind 5 at full scale: back wall at (0, 5), decoration at (24, 142).
        addPicture(out, typed("seat_5_bg_", type), 150, 190,
                   [type](cairo_t* cr) { backWall(cr, 150, 190, type); });
        addPicture(out, typed("seat_5_decor_", type), 102, 52,
                   [type](cairo_t* cr) { balustrade(cr, 102, 52, type); });
    }
}

} // namespace content
