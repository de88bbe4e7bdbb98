/*
 * Draws the building screen's pictures in code: grid cells, placement tints, buttons, seat icons
 * and a small coin. Each picture is registered in the caller's list under a name, with a pixel
 * size and a callback that paints it through cairo. Most larger buttons go through a helper that
 * pairs a raised and a pressed face with one icon function, while one-off pictures paint
 * themselves inline. Icon functions draw around the origin, so whoever calls them must first move
 * the origin to the button's centre.
 */
#include "draw/Clip.h"
#include "draw/Shapes.h"
#include "stadium/StadiumArt.h"

#include <cmath>
#include <numbers>
#include <string>

namespace content {
namespace {

const Colour INK = Colour::hex(0x3A2E26);
const Colour WHITE{1, 1, 1, 1};
const Colour GREY = Colour::hex(0x8A8A8A);

// A rounded button face; pressed faces are darker and sit lower.
void face(cairo_t* cr, double w, double h, const Colour& colour, bool down) {
    // Only the face moves by dy; the shadow stays put. Raised, the face ends at h - 8 and the
    // shadow at h - 4, so a 4 pixel strip shows below. Pressed, the face lands exactly on the
    // shadow and hides it.
    const double dy = down ? 4 : 0;
    shapes::roundedRect(cr, 4, 8, w - 8, h - 12, 22);
    shapes::fill(cr, Colour{0, 0, 0, 0.35});
    shapes::roundedRect(cr, 4, 4 + dy, w - 8, h - 12, 22);
    const Colour c = down ? colour.shade(0.8) : colour;
    shapes::fillGradient(cr, c.shade(1.25), c.shade(0.9), 0, h, INK, 5);
}

void addFaces(std::vector<ArtPicture>& out, const std::string& up, const std::string& down, int w,
              int h, const Colour& colour, void (*icon)(cairo_t*, double, double)) {
    // Registers two pictures from one description, the raised one first.
    for (bool pressed : {false, true}) {
        addPicture(out, pressed ? down : up, w, h, [=](cairo_t* cr) {
            face(cr, w, h, colour, pressed);
            cairo_save(cr);
            // The extra 4 matches the drop in face(), so the icon sinks together with the button.
            // Change both or the icon slides on its face.
            cairo_translate(cr, w / 2.0, h / 2.0 + (pressed ? 4 : 0));
            icon(cr, w, h);
            cairo_restore(cr);
        });
    }
}

void iconBack(cairo_t* cr, double, double) {
    cairo_move_to(cr, -34, 0);
    cairo_line_to(cr, 0, -30);
    cairo_line_to(cr, 0, -12);
    cairo_line_to(cr, 32, -12);
    cairo_line_to(cr, 32, 12);
    cairo_line_to(cr, 0, 12);
    cairo_line_to(cr, 0, 30);
    cairo_close_path(cr);
    shapes::fill(cr, WHITE);
}

void iconShare(cairo_t* cr, double, double) {
    const double dots[3][2] = {{22, -24}, {-22, 0}, {22, 24}};
    cairo_move_to(cr, dots[0][0], dots[0][1]);
    cairo_line_to(cr, dots[1][0], dots[1][1]);
    cairo_line_to(cr, dots[2][0], dots[2][1]);
    // The joining line is stroked before the dots, so they cover its ends.
    shapes::stroke(cr, WHITE, 6);
    for (const auto& d : dots) {
        shapes::ellipse(cr, d[0], d[1], 11, 11);
        shapes::fill(cr, WHITE);
    }
}

void iconCoins(cairo_t* cr, double, double) {
    for (int i = 0; i < 3; ++i) {
        // Each coin is 14 further right and 10 higher than the last, and overlaps it: centres
        // (-14, 10), (0, 0), (14, -10).
        shapes::ellipse(cr, -14 + i * 14, 10 - i * 10, 18, 18);
        shapes::fillOutlined(cr, Colour::hex(0xF9C914), INK, 3);
    }
}

// addFaces calls its icon unconditionally, so a blank button needs a function that draws nothing.
void iconNone(cairo_t*, double, double) {}

void iconUpgrade(cairo_t* cr, double, double) {
    cairo_move_to(cr, 0, -50);
    cairo_line_to(cr, 40, -10);
    cairo_line_to(cr, 16, -10);
    cairo_line_to(cr, 16, 14);
    cairo_line_to(cr, -16, 14);
    cairo_line_to(cr, -16, -10);
    cairo_line_to(cr, -40, -10);
    cairo_close_path(cr);
    shapes::fill(cr, WHITE);
}

// A square round button with a tick or a cross.
void mark(cairo_t* cr, double size, const Colour& colour, bool tick) {
    // The 4 pixel inset leaves room for the outer half of the 5 pixel outline, which would
    // otherwise be cut off at the picture's edge.
    shapes::ellipse(cr, size / 2, size / 2, size / 2 - 4, size / 2 - 4);
    shapes::fillOutlined(cr, colour, INK, 5);
    if (tick) {
        cairo_move_to(cr, size * 0.28, size * 0.52);
        cairo_line_to(cr, size * 0.44, size * 0.68);
        cairo_line_to(cr, size * 0.74, size * 0.34);
    } else {
        cairo_move_to(cr, size * 0.32, size * 0.32);
        cairo_line_to(cr, size * 0.68, size * 0.68);
        // A second move_to starts a separate line, so one stroke below draws both arms of the
        // cross.
        cairo_move_to(cr, size * 0.68, size * 0.32);
        cairo_line_to(cr, size * 0.32, size * 0.68);
    }
    shapes::stroke(cr, WHITE, size * 0.1);
}

// A seat icon: `cells` small chairs in a row, drawn for half scale.
void seatIcon(cairo_t* cr, int kind) {
    // Kinds 1 to 5 give 1, 2, 2, 3 and 4 chairs. They share 150 pixels, so kind 5 has a 37.5 pixel
    // pitch and backs 25.5 wide.
    const int count = kind <= 2 ? kind : kind - 1;
    const double w = 150.0 / count;
    for (int i = 0; i < count; ++i) {
        shapes::roundedRect(cr, 10 + i * w, 10, w - 12, 60, 8);
        shapes::fillOutlined(cr, Colour::hex(kind >= 4 ? 0xE0B24A : 0xC98B4E), INK, 4);
        // The seat slab is drawn after the back and overlaps its lower edge, from y 62 to 70.
        cairo_rectangle(cr, 6 + i * w, 62, w - 4, 16);
        shapes::fillOutlined(cr, Colour::hex(0xB23A48), INK, 4);
    }
}

} // namespace

void addBuildingPictures(std::vector<ArtPicture>& out) {
    addPicture(out, "buildingGridCell0000", 100, 100, [](cairo_t* cr) {
        cairo_rectangle(cr, 2, 2, 96, 96);
        shapes::stroke(cr, Colour{1, 1, 1, 0.55}, 3);
    });
    addPicture(out, "canBePlaced0000", 100, 100, [](cairo_t* cr) {
        cairo_rectangle(cr, 0, 0, 100, 100);
        // Half opacity lets whatever lies under the cell show through the tint.
        shapes::fill(cr, Colour::hex(0x4CD964, 0.5));
    });
    addPicture(out, "canNotBePlaced0000", 100, 100, [](cairo_t* cr) {
        cairo_rectangle(cr, 0, 0, 100, 100);
        shapes::fill(cr, Colour::hex(0xFF3B30, 0.5));
    });
    addPicture(out, "buildingArrow0000", 40, 40, [](cairo_t* cr) {
        cairo_move_to(cr, 4, 8);
        cairo_line_to(cr, 36, 20);
        cairo_line_to(cr, 4, 32);
        cairo_close_path(cr);
        shapes::fillOutlined(cr, WHITE, INK, 3);
    });
    addPicture(out, "b_buildSeat0000", 110, 110,
               [](cairo_t* cr) { mark(cr, 110, Colour::hex(0x3DBB5A), true); });
    addPicture(out, "b_cancelSeat0000", 110, 110,
               [](cairo_t* cr) { mark(cr, 110, Colour::hex(0xE5484D), false); });
    // Both 180 square, as the exit: the share button stands its own height below the exit.
    // The up picture is the scores screen's round back button; this is its pressed look.
    addPicture(out, "b_back_down0000", 180, 180, [](cairo_t* cr) {
        // The centre sits at 94 instead of 90, the same 4 pixel drop as the other pressed buttons.
        shapes::ellipse(cr, 90, 94, 82, 82);
        shapes::fillOutlined(cr, Colour::hex(0xE5484D).shade(0.8), INK, 5);
        cairo_translate(cr, 90, 94);
        iconBack(cr, 0, 0);
    });
    addFaces(out, "b_shareSmall0000", "b_shareSmall_down0000", 180, 180, Colour::hex(0x3DBB5A),
             iconShare);
    addFaces(out, "b_sellSeat0000", "b_sellSeat_down0000", 220, 180, Colour::hex(0xE5484D),
             iconCoins);
    // Both faces are left without an icon, as is the disabled one below.
    addFaces(out, "b_buySeat_out0000", "b_buySeat_down0000", 300, 240, Colour::hex(0x3A8DF0),
             iconNone);
    addPicture(out, "b_buySeat_disabled0000", 300, 240,
               [](cairo_t* cr) { face(cr, 300, 240, GREY, false); });
    addFaces(out, "b_upgradeCity_out0000", "b_upgradeCity_down0000", 300, 240,
             Colour::hex(0xF39A2B), iconUpgrade);
    addPicture(out, "b_upgradeCity_disabled0000", 300, 240, [](cairo_t* cr) {
        face(cr, 300, 240, GREY, false);
        // Half of 300 by 240, the centring that addFaces does for the other two states.
        cairo_translate(cr, 150, 120);
        iconUpgrade(cr, 0, 0);
    });
    for (int kind = 1; kind <= 5; ++kind) {
        addPicture(out, "lvl" + std::to_string(kind) + "_seat_icon0000", 170, 90,
                   [kind](cairo_t* cr) { seatIcon(cr, kind); });
    }
    addPicture(out, "coinIcon_minimal0000", 36, 36, [](cairo_t* cr) {
        shapes::ellipse(cr, 18, 18, 15, 15);
        shapes::fillOutlined(cr, Colour::hex(0xF9C914), INK, 3);
    });
}

} // namespace content
