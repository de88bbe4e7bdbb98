#include "draw/Clip.h"
#include "draw/Shapes.h"
#include "field/FieldArt.h"
#include "field/RoundButton.h"

#include <cmath>
#include <numbers>

namespace content {
namespace {

const Colour WHITE{1, 1, 1, 1};
const Colour GOLD = Colour::hex(0xFFD54A);

// ---- Icons, white on the button face, centred on (0, 0), about 100 wide.

void iconPlay(cairo_t* cr) {
    cairo_move_to(cr, -26, -40);
    cairo_line_to(cr, 44, 0);
    cairo_line_to(cr, -26, 40);
    cairo_close_path(cr);
    shapes::fillOutlined(cr, WHITE, Colour{0, 0, 0, 0.15}, 3);
}

void iconShare(cairo_t* cr) {
    // Three linked dots.
    const double dots[3][2] = {{30, -32}, {-30, 0}, {30, 32}};
    cairo_move_to(cr, dots[0][0], dots[0][1]);
    cairo_line_to(cr, dots[1][0], dots[1][1]);
    cairo_line_to(cr, dots[2][0], dots[2][1]);
    shapes::stroke(cr, WHITE, 8);
    for (const auto& d : dots) {
        shapes::ellipse(cr, d[0], d[1], 15, 15);
        shapes::fill(cr, WHITE);
    }
}

void iconSettings(cairo_t* cr) {
    // A cog: eight teeth around a ring.
    for (int i = 0; i < 8; ++i) {
        cairo_save(cr);
        cairo_rotate(cr, i * std::numbers::pi / 4);
        cairo_rectangle(cr, -9, -46, 18, 20);
        shapes::fill(cr, WHITE);
        cairo_restore(cr);
    }
    cairo_arc(cr, 0, 0, 32, 0, 2 * std::numbers::pi);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, 0, 0, 13, 2 * std::numbers::pi, 0);
    shapes::fill(cr, WHITE);
}

void iconBack(cairo_t* cr) {
    // An arrow pointing left.
    cairo_move_to(cr, 40, 0);
    cairo_line_to(cr, -20, 0);
    shapes::stroke(cr, WHITE, 14);
    cairo_move_to(cr, -44, 0);
    cairo_line_to(cr, -8, -34);
    cairo_line_to(cr, -8, 34);
    cairo_close_path(cr);
    shapes::fill(cr, WHITE);
}

void iconBars(cairo_t* cr) {
    // Three rising bars of a chart.
    for (int i = 0; i < 3; ++i) {
        const double h = 30 + 22 * i;
        cairo_rectangle(cr, -42 + 30 * i, 38 - h, 22, h);
        shapes::fill(cr, i == 2 ? GOLD : WHITE);
    }
}

void iconCross(cairo_t* cr) {
    for (int side : {-1, 1}) {
        cairo_move_to(cr, -30, -30 * side);
        cairo_line_to(cr, 30, 30 * side);
        shapes::stroke(cr, WHITE, 14);
    }
}

// The free-try button: an orange pill with a white badge holding a play mark at its left; the
// game writes the offer's word on the rest of the face (x 84 to 304, y 12 to 82).
void drawTryButton(cairo_t* cr, double w, double h) {
    const Colour face = Colour::hex(0xF08A24);
    const double r = (h - 14) / 2;
    shapes::roundedRect(cr, 6, 10, w - 12, h - 14, r);
    shapes::fill(cr, Colour{0, 0, 0, 0.3});
    shapes::roundedRect(cr, 6, 4, w - 12, h - 14, r);
    shapes::fillGradient(cr, face.shade(1.25), face.shade(0.85), 4, h - 10, face.shade(0.55), 5);
    shapes::roundedRect(cr, 22, 9, w - 44, (h - 14) * 0.32, r * 0.5);
    shapes::fill(cr, Colour{1, 1, 1, 0.22});
    const double cx = 6 + r;
    const double cy = 4 + r;
    shapes::ellipse(cr, cx, cy, r - 8, r - 8);
    shapes::fillOutlined(cr, WHITE, face.shade(0.6), 3);
    cairo_move_to(cr, cx - 10, cy - 17);
    cairo_line_to(cr, cx + 17, cy);
    cairo_line_to(cr, cx - 10, cy + 17);
    cairo_close_path(cr);
    shapes::fill(cr, face.shade(0.95));
}

} // namespace

void addScoresPictures(std::vector<ArtPicture>& out) {
    addRoundButton(out, "b_play0000", "b_play_down0000", Colour::hex(0x3DBB5A), iconPlay);
    addRoundButton(out, "b_share0000", "b_share_down0000", Colour::hex(0x3A8DF0), iconShare);
    addRoundButton(out, "b_settings0000", "b_settings_down0000", Colour::hex(0x8A94A6),
                   iconSettings);
    constexpr int BACK = 180;
    addPicture(out, "b_back0000", BACK, BACK, [](cairo_t* cr) {
        drawRoundButton(cr, BACK, Colour::hex(0xE5484D), false, iconBack);
    });
    // The statistics buttons stay small: the show button sits just above the stage's top.
    constexpr int STATS = 120;
    addPicture(out, "b_showStats0000", STATS, STATS, [](cairo_t* cr) {
        drawRoundButton(cr, STATS, Colour::hex(0x7D5BD6), false, iconBars);
    });
    addPicture(out, "b_hideStats0000", STATS, STATS, [](cairo_t* cr) {
        drawRoundButton(cr, STATS, Colour::hex(0x7D5BD6), false, iconCross);
    });

    // The selection screen's share button while the item cannot be shared.
    addPicture(out, "b_share_disable0000", 180, 180, [](cairo_t* cr) {
        drawRoundButton(cr, 180, Colour::hex(0x9AA0A8), true, iconShare);
    });
    // The free-try strip's button under each candidate (shown at half scale).
    constexpr int TRY_W = 320;
    constexpr int TRY_H = 100;
    addPicture(out, "b_freeTry0000", TRY_W, TRY_H,
               [](cairo_t* cr) { drawTryButton(cr, TRY_W, TRY_H); });

    // The best score's band: it runs in from the screen's left edge (shown at half scale).
    addPicture(out, "hiscores_bg0000", 640, 100, [](cairo_t* cr) {
        shapes::roundedRect(cr, -100, 4, 736, 92, 46);
        shapes::fillOutlined(cr, Colour::hex(0x6A1F3A, 0.7), Colour{1, 1, 1, 0.35}, 4);
    });
    // The building button's alert: a red badge with an exclamation mark.
    addPicture(out, "buildingMenuAllert0000", 80, 80, [](cairo_t* cr) {
        shapes::ellipse(cr, 40, 40, 34, 34);
        shapes::fillOutlined(cr, Colour::hex(0xE8343A), WHITE, 5);
        cairo_rectangle(cr, 35, 18, 10, 30);
        shapes::fill(cr, WHITE);
        shapes::ellipse(cr, 40, 58, 6, 6);
        shapes::fill(cr, WHITE);
    });
}

} // namespace content
