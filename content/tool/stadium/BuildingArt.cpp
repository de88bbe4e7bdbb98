#include "draw/Clip.h"
#include "draw/Shapes.h"
#include "field/Treasure.h"
#include "stadium/StadiumArt.h"

#include <array>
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

// An arrow pointing up, centred on (0, 0), 100 wide and 64 high.
void iconUpgrade(cairo_t* cr, const Colour& colour) {
    cairo_move_to(cr, 0, -36);
    cairo_line_to(cr, 40, 4);
    cairo_line_to(cr, 16, 4);
    cairo_line_to(cr, 16, 28);
    cairo_line_to(cr, -16, 28);
    cairo_line_to(cr, -16, 4);
    cairo_line_to(cr, -40, 4);
    cairo_close_path(cr);
    shapes::fillOutlined(cr, colour, INK, 4);
}

// The price buttons, 300 x 240 for half scale: a face with a pale window at the top for what
// is bought (the game puts the seat icon there, from 10 to 55 on screen) and room under it for
// the coin and the price (55 to 90 on screen).
constexpr double kWindowTop = 16;
constexpr double kWindowBottom = 108;

void priceFace(cairo_t* cr, const Colour& colour, bool down) {
    face(cr, 300, 240, colour, down);
    const double dy = down ? 4 : 0;
    shapes::roundedRect(cr, 18, kWindowTop + dy, 264, kWindowBottom - kWindowTop, 16);
    shapes::fillGradient(cr, Colour::hex(0xF4FAFF), Colour::hex(0xCFE3F5), kWindowTop + dy,
                         kWindowBottom + dy, colour.shade(0.6), 3);
}

void addPriceFaces(std::vector<ArtPicture>& out, const std::string& up, const std::string& down,
                   const std::string& disabled, const Colour& colour, bool upgrade) {
    const auto draw = [upgrade](cairo_t* cr, const Colour& c, bool pressed) {
        priceFace(cr, c, pressed);
        if (upgrade) {
            cairo_translate(cr, 150, (kWindowTop + kWindowBottom) / 2 + (pressed ? 4 : 0));
            iconUpgrade(cr, c);
        }
    };
    addPicture(out, up, 300, 240, [=](cairo_t* cr) { draw(cr, colour, false); });
    addPicture(out, down, 300, 240, [=](cairo_t* cr) { draw(cr, colour, true); });
    addPicture(out, disabled, 300, 240, [=](cairo_t* cr) { draw(cr, GREY, false); });
}

// A fit mark, 100 square, stretched over the held seat's cells and drawn over the seat: a
// light tint the seat shows through, a bright frame and, where the seat does not fit,
// diagonal hatching, so the two read apart without their colours too.
void fitMark(cairo_t* cr, const Colour& colour, bool hatched) {
    cairo_rectangle(cr, 0, 0, 100, 100);
    shapes::fill(cr, colour.withAlpha(0.28));
    if (hatched) {
        cairo_save(cr);
        cairo_rectangle(cr, 0, 0, 100, 100);
        cairo_clip(cr);
        for (double x = -100; x < 100; x += 20) {
            cairo_move_to(cr, x, 100);
            cairo_line_to(cr, x + 100, 0);
        }
        shapes::stroke(cr, colour.withAlpha(0.45), 6);
        cairo_restore(cr);
    }
    cairo_rectangle(cr, 3, 3, 94, 94);
    shapes::stroke(cr, colour.withAlpha(0.95), 6);
    cairo_rectangle(cr, 7.5, 7.5, 85, 85);
    shapes::stroke(cr, Colour{1, 1, 1, 0.6}, 2);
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

// The buy buttons' seat icons, drawn for half scale: each kind's own seat, as tall as fits
// between the icon's top on the button and the price under it.
constexpr std::array<double, 5> kIconHeight = {56, 66, 86, 86, 86};
constexpr std::array<double, 5> kSeatWidth = {50, 100, 100, 100, 150};
constexpr std::array<double, 5> kSeatHeight = {50, 50, 100, 150, 200};
// Visitor types whose decorations the icons show: warm on the blue button, and the two lodges
// in colours of their own so they tell apart at a glance.
constexpr std::array<int, 5> kIconVisitorType = {7, 7, 7, 4, 1};
constexpr double kShadow = 4;

double iconScale(int kind) {
    const auto i = static_cast<std::size_t>(kind - 1);
    return (kIconHeight[i] - kShadow) / kSeatHeight[i];
}

int iconWidth(int kind) {
    const auto i = static_cast<std::size_t>(kind - 1);
    return static_cast<int>(std::ceil(kSeatWidth[i] * iconScale(kind) + kShadow));
}

// The seat with a soft drop shadow down and to the right.
void seatIcon(cairo_t* cr, int kind) {
    cairo_push_group(cr);
    cairo_scale(cr, iconScale(kind), iconScale(kind));
    drawSeat(cr, kind, kIconVisitorType[static_cast<std::size_t>(kind - 1)]);
    cairo_pattern_t* seat = cairo_pop_group(cr);
    cairo_save(cr);
    cairo_translate(cr, kShadow, kShadow);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    cairo_mask(cr, seat);
    cairo_restore(cr);
    cairo_set_source(cr, seat);
    cairo_paint(cr);
    cairo_pattern_destroy(seat);
}

} // namespace

void addBuildingPictures(std::vector<ArtPicture>& out) {
    addPicture(out, "buildingGridCell0000", 100, 100, [](cairo_t* cr) {
        cairo_rectangle(cr, 2, 2, 96, 96);
        shapes::stroke(cr, Colour{1, 1, 1, 0.55}, 3);
    });
    addPicture(out, "canBePlaced0000", 100, 100,
               [](cairo_t* cr) { fitMark(cr, Colour::hex(0x4CD964), false); });
    addPicture(out, "canNotBePlaced0000", 100, 100,
               [](cairo_t* cr) { fitMark(cr, Colour::hex(0xFF3B30), true); });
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
        shapes::ellipse(cr, 90, 94, 82, 82);
        shapes::fillOutlined(cr, Colour::hex(0xE5484D).shade(0.8), INK, 5);
        cairo_translate(cr, 90, 94);
        iconBack(cr, 0, 0);
    });
    addFaces(out, "b_shareSmall0000", "b_shareSmall_down0000", 180, 180, Colour::hex(0x3DBB5A),
             iconShare);
    addFaces(out, "b_sellSeat0000", "b_sellSeat_down0000", 220, 180, Colour::hex(0xE5484D),
             iconCoins);
    addPriceFaces(out, "b_buySeat_out0000", "b_buySeat_down0000", "b_buySeat_disabled0000",
                  Colour::hex(0x3A8DF0), false);
    addPriceFaces(out, "b_upgradeCity_out0000", "b_upgradeCity_down0000",
                  "b_upgradeCity_disabled0000", Colour::hex(0xF39A2B), true);
    for (int kind = 1; kind <= 5; ++kind) {
        addPicture(out, "lvl" + std::to_string(kind) + "_seat_icon0000", iconWidth(kind),
                   static_cast<int>(kIconHeight[static_cast<std::size_t>(kind - 1)]),
                   [kind](cairo_t* cr) { seatIcon(cr, kind); });
    }
    // Beside the prices, at full scale: its middle stands 15 left of the price.
    addPicture(out, "coinIcon_minimal0000", 28, 28,
               [](cairo_t* cr) { treasure::coin(cr, 14, 14, 12.5); });
}

} // namespace content
