#include "draw/Clip.h"
#include "draw/Shapes.h"
#include "field/FieldArt.h"
#include "field/RoundButton.h"

#include <cmath>
#include <numbers>

namespace content {
namespace {

// Everything here is drawn at twice its size on screen: the HUD shows it at half scale.
const Colour PANEL = Colour::hex(0x15254A, 0.62);
const Colour PANEL_EDGE = Colour{1, 1, 1, 0.35};

/// A panel that runs off one side of the screen: rounded on the other side only.
void drawPanel(cairo_t* cr, int w, int h, bool roundRight, const Colour& tint) {
    const double r = h / 2.0 - 4;
    if (roundRight) {
        shapes::roundedRect(cr, -2 * r, 4, w - 4 + 2 * r, h - 8, r);
    } else {
        shapes::roundedRect(cr, 4, 4, w + 2 * r, h - 8, r);
    }
    shapes::fillOutlined(cr, tint, PANEL_EDGE, 4);
}

void drawTimerBg(cairo_t* cr, int w, int h, double slotX, double slotY, double slotW,
                 double slotH) {
    shapes::roundedRect(cr, 3, 3, w - 6, h - 6, std::min(28.0, h / 2.0 - 3));
    shapes::fillOutlined(cr, PANEL, PANEL_EDGE, 4);
    shapes::roundedRect(cr, slotX - 2, slotY - 2, slotW + 4, slotH + 4, (slotH + 4) / 2);
    shapes::fillOutlined(cr, Colour{0, 0, 0, 0.45}, Colour{1, 1, 1, 0.2}, 1.5);
}

void drawBar(cairo_t* cr, int w, int h, const Colour& colour) {
    shapes::roundedRect(cr, 0, 0, w, h, h / 2.0);
    shapes::fillGradient(cr, colour.shade(1.35), colour.shade(0.85), 0, h, colour, 0);
    shapes::roundedRect(cr, h * 0.3, h * 0.15, w - h * 0.6, h * 0.3, h * 0.15);
    shapes::fill(cr, Colour{1, 1, 1, 0.45});
}

// ---- Button icons, drawn white on the button face, centred on (0, 0), about 100 wide.

void iconBuilding(cairo_t* cr) {
    // A little stadium: a stand with flags.
    cairo_move_to(cr, -48, 30);
    cairo_line_to(cr, -40, -8);
    cairo_line_to(cr, 40, -8);
    cairo_line_to(cr, 48, 30);
    cairo_close_path(cr);
    shapes::fill(cr, Colour{1, 1, 1, 1});
    for (int i = 0; i < 3; ++i) {
        cairo_rectangle(cr, -36 + i * 4, 2 + i * 9, 72 - i * 8, 3.5);
    }
    shapes::fill(cr, Colour{0, 0, 0, 0.25});
    for (int x : {-30, 0, 30}) {
        cairo_move_to(cr, x, -8);
        cairo_line_to(cr, x, -44);
        shapes::stroke(cr, Colour{1, 1, 1, 1}, 4);
        cairo_move_to(cr, x, -44);
        cairo_line_to(cr, x + 18, -38);
        cairo_line_to(cr, x, -32);
        cairo_close_path(cr);
        shapes::fill(cr, Colour::hex(0xFFD54A));
    }
}

void iconPaw(cairo_t* cr) {
    shapes::ellipse(cr, 0, 14, 24, 20);
    shapes::fill(cr, Colour{1, 1, 1, 1});
    const double toes[4][2] = {{-30, -12}, {-12, -30}, {12, -30}, {30, -12}};
    for (const auto& t : toes) {
        shapes::ellipse(cr, t[0], t[1], 10, 12);
        shapes::fill(cr, Colour{1, 1, 1, 1});
    }
}

void iconArcher(cairo_t* cr) {
    // A head with a hood and a bow beside it.
    shapes::ellipse(cr, -8, -16, 20, 20);
    shapes::fill(cr, Colour{1, 1, 1, 1});
    cairo_move_to(cr, -40, 40);
    cairo_curve_to(cr, -40, 6, 24, 6, 24, 40);
    cairo_close_path(cr);
    shapes::fill(cr, Colour{1, 1, 1, 1});
    cairo_arc(cr, 10, 0, 40, -1.1, 1.1);
    shapes::stroke(cr, Colour::hex(0xFFD54A), 7);
    cairo_move_to(cr, 10 + 40 * std::cos(-1.1), 40 * std::sin(-1.1));
    cairo_line_to(cr, 10 + 40 * std::cos(1.1), 40 * std::sin(1.1));
    shapes::stroke(cr, Colour{1, 1, 1, 1}, 2.5);
}

void iconVersus(cairo_t* cr) {
    // Two crossed arrows.
    for (int side : {-1, 1}) {
        cairo_save(cr);
        cairo_rotate(cr, side * std::numbers::pi / 4);
        cairo_move_to(cr, 0, 44);
        cairo_line_to(cr, 0, -30);
        shapes::stroke(cr, Colour{1, 1, 1, 1}, 7);
        cairo_move_to(cr, -13, -26);
        cairo_line_to(cr, 0, -48);
        cairo_line_to(cr, 13, -26);
        cairo_close_path(cr);
        shapes::fill(cr, Colour{1, 1, 1, 1});
        cairo_move_to(cr, -10, 50);
        cairo_line_to(cr, 0, 36);
        cairo_line_to(cr, 10, 50);
        shapes::stroke(cr, Colour::hex(0xFFD54A), 5);
        cairo_restore(cr);
    }
}

void iconTick(cairo_t* cr) {
    cairo_move_to(cr, -40, 0);
    cairo_line_to(cr, -12, 28);
    cairo_line_to(cr, 42, -30);
    shapes::stroke(cr, Colour{1, 1, 1, 1}, 18);
}

void iconCross(cairo_t* cr) {
    cairo_move_to(cr, -30, -30);
    cairo_line_to(cr, 30, 30);
    cairo_move_to(cr, 30, -30);
    cairo_line_to(cr, -30, 30);
    shapes::stroke(cr, Colour{1, 1, 1, 1}, 18);
}

/// A person's head and shoulders, the sign-in sign.
void iconPerson(cairo_t* cr) {
    shapes::ellipse(cr, 0, -16, 16, 16);
    shapes::fill(cr, Colour{1, 1, 1, 1});
    cairo_move_to(cr, -30, 30);
    cairo_curve_to(cr, -30, 4, 30, 4, 30, 30);
    cairo_close_path(cr);
    shapes::fill(cr, Colour{1, 1, 1, 1});
}

/// The prompts' panel: light, so that the screen's tint gives its colour.
void drawPromptPanel(cairo_t* cr, int w, int h) {
    shapes::roundedRect(cr, 4, 4, w - 8, h - 8, 30);
    shapes::fillOutlined(cr, Colour{0.92, 0.94, 1, 1}, Colour{1, 1, 1, 1}, 6);
    shapes::roundedRect(cr, 18, 18, w - 36, h - 36, 22);
    shapes::stroke(cr, Colour{1, 1, 1, 0.55}, 3);
}

/// The same person stepping out: an arrow leaving past the right shoulder, the sign-out sign.
void iconPersonLeaving(cairo_t* cr) {
    iconPerson(cr);
    cairo_move_to(cr, 18, 14);
    cairo_line_to(cr, 40, 14);
    shapes::stroke(cr, Colour{1, 1, 1, 1}, 7);
    cairo_move_to(cr, 36, 2);
    cairo_line_to(cr, 50, 14);
    cairo_line_to(cr, 36, 26);
    cairo_close_path(cr);
    shapes::fill(cr, Colour{1, 1, 1, 1});
}

/// A wide pill with an icon at its left; the game writes the word on the rest of the face
/// (x 84 to 264, y 12 to 74: the sign-in buttons' word box).
void drawPill(cairo_t* cr, int w, int h, const Colour& face, void (*icon)(cairo_t*)) {
    const double r = h / 2.0 - 4;
    shapes::roundedRect(cr, 4, 8, w - 8, h - 12, r);
    shapes::fill(cr, Colour{0, 0, 0, 0.3});
    shapes::roundedRect(cr, 4, 4, w - 8, h - 12, r);
    shapes::fillGradient(cr, face.shade(1.25), face.shade(0.85), 4, h - 8, face.shade(0.55), 4);
    shapes::roundedRect(cr, 20, 9, w - 40, (h - 12) * 0.32, r * 0.5);
    shapes::fill(cr, Colour{1, 1, 1, 0.2});
    cairo_save(cr);
    cairo_translate(cr, h / 2.0 + 2, h / 2.0 - 2);
    cairo_scale(cr, 0.8, 0.8);
    icon(cr);
    cairo_restore(cr);
}

} // namespace

void addHudPictures(std::vector<ArtPicture>& out) {
    addPicture(out, "scores_bg0000", 640, 120,
               [](cairo_t* cr) { drawPanel(cr, 640, 120, true, PANEL); });
    addPicture(out, "coins_bg0000", 720, 120,
               [](cairo_t* cr) { drawPanel(cr, 720, 120, false, PANEL); });
    addPicture(out, "crystals_bg0000", 720, 104,
               [](cairo_t* cr) { drawPanel(cr, 720, 104, false, Colour::hex(0x3A1F5C, 0.62)); });

    // Hit chain: a panel with the bar's slot at (56, 18); the bar shows at half scale.
    addPicture(out, "timerBg0000", 400, 152,
               [](cairo_t* cr) { drawTimerBg(cr, 400, 152, 56, 18, 288, 28); });
    addPicture(out, "timerBar0000", 288, 28,
               [](cairo_t* cr) { drawBar(cr, 288, 28, Colour::hex(0xFF5A3C)); });
    // Online shot timer: the slot at (56.5, 17.4) of the half-scale panel; the bar itself is
    // drawn at full scale, so it is half as large in pixels.
    addPicture(out, "mm_timerBg0000", 600, 64,
               [](cairo_t* cr) { drawTimerBg(cr, 600, 64, 56.5, 17.4, 486, 30); });
    addPicture(out, "mm_timerBar0000", 243, 15,
               [](cairo_t* cr) { drawBar(cr, 243, 15, Colour::hex(0x4CD964)); });

    addRoundButton(out, "b_building0000", "b_building_down0000", Colour::hex(0xF39A2B),
                   iconBuilding);
    addRoundButton(out, "b_ChangePet0000", "b_ChangePet_over0000", Colour::hex(0x3DBB5A), iconPaw);
    addRoundButton(out, "b_ChangeSkin0000", "b_ChangeSkin_over0000", Colour::hex(0x3A8DF0),
                   iconArcher);
    addRoundButton(out, "b_multiplayer0000", "b_multiplayer_down0000", Colour::hex(0xE5484D),
                   iconVersus);
}

void addPromptPictures(std::vector<ArtPicture>& out) {
    addPicture(out, "loginBg0000", 440, 300, [](cairo_t* cr) { drawPromptPanel(cr, 440, 300); });
    addPicture(out, "b_login0000", 280, 90,
               [](cairo_t* cr) { drawPill(cr, 280, 90, Colour::hex(0x3DBB5A), iconPerson); });
    // Signing out: the same pill in red.
    addPicture(out, "b_logout0000", 280, 90, [](cairo_t* cr) {
        drawPill(cr, 280, 90, Colour::hex(0xE5484D), iconPersonLeaving);
    });
    constexpr int SIZE = 180;
    addPicture(out, "b_remind0000", SIZE, SIZE, [](cairo_t* cr) {
        drawRoundButton(cr, SIZE, Colour::hex(0x3DBB5A), false, iconTick);
    });
    addPicture(out, "b_do_not_remind0000", SIZE, SIZE, [](cairo_t* cr) {
        drawRoundButton(cr, SIZE, Colour::hex(0x8A8F98), false, iconCross);
    });
}

} // namespace content
