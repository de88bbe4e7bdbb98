#include "draw/Clip.h"
#include "draw/Shapes.h"
#include "field/FieldArt.h"
#include "field/RoundButton.h"
#include "field/Treasure.h"

#include <cmath>
#include <numbers>
#include <string>

namespace content {
namespace {

// Drawn at twice the size shown: the online menu shows every picture at half scale.
constexpr double PI = std::numbers::pi;
const Colour WHITE{1, 1, 1, 1};
const Colour GOLD = Colour::hex(0xFFD54A);
const Colour NIGHT = Colour::hex(0x15254A);

/// The stage along the bottom edge: a dark wooden dais with a gold rim and a row of pennants.
void drawDais(cairo_t* cr, int w, int h) {
    constexpr double TOP = 46;
    cairo_rectangle(cr, 0, TOP, w, h - TOP);
    shapes::fillGradient(cr, Colour::hex(0x2C3E73), Colour::hex(0x111B38), TOP, h,
                         Colour{0, 0, 0, 0}, 0);
    for (int x = 0; x < w; x += 160) {
        cairo_move_to(cr, x, TOP + 18);
        cairo_line_to(cr, x, h);
        shapes::stroke(cr, Colour{0, 0, 0, 0.18}, 4);
    }
    cairo_rectangle(cr, 0, TOP, w, 16);
    shapes::fillGradient(cr, GOLD.shade(1.2), GOLD.shade(0.7), TOP, TOP + 16, Colour{}, 0);
    // Bunting hung on a rope just above the rim.
    cairo_move_to(cr, 0, 10);
    for (int x = 0; x <= w; x += 120) {
        cairo_curve_to(cr, x + 30, 26, x + 90, 26, x + 120, 10);
    }
    shapes::stroke(cr, Colour{1, 1, 1, 0.7}, 3);
    const Colour flags[] = {Colour::hex(0xE5484D), Colour::hex(0x3A8DF0), GOLD,
                            Colour::hex(0x3DBB5A)};
    for (int i = 0, x = 30; x < w; x += 60, ++i) {
        const double y = 14 + 8 * std::sin(PI * ((x % 120) / 120.0));
        cairo_move_to(cr, x - 16, y);
        cairo_line_to(cr, x + 16, y);
        cairo_line_to(cr, x, y + 34);
        cairo_close_path(cr);
        shapes::fillOutlined(cr, flags[i % 4], flags[i % 4].shade(0.6), 2);
    }
}

/// The caption's ribbon: a wide band with folded tails at both ends.
void drawRibbon(cairo_t* cr, int w, int h) {
    const Colour face = Colour::hex(0xC7372F);
    for (const int side : {-1, 1}) {
        const double x = side < 0 ? 0 : w;
        cairo_move_to(cr, x, 30);
        cairo_line_to(cr, x - side * 90, 30);
        cairo_line_to(cr, x - side * 90, h - 6);
        cairo_line_to(cr, x, h - 6);
        cairo_line_to(cr, x - side * 30, (h + 24) / 2.0);
        cairo_close_path(cr);
        shapes::fillOutlined(cr, face.shade(0.7), face.shade(0.45), 3);
    }
    shapes::roundedRect(cr, 60, 6, w - 120, h - 28, 14);
    shapes::fillGradient(cr, face.shade(1.25), face.shade(0.85), 6, h - 22, face.shade(0.5), 4);
    shapes::roundedRect(cr, 76, 16, w - 152, h - 48, 10);
    shapes::stroke(cr, GOLD.withAlpha(0.8), 3);
}

/// A battle-mode button: a wide plaque with room for its label on top and its stake or the
/// ranked medal below.
void drawModePlaque(cairo_t* cr, int w, int h, const Colour& face, bool pressed, bool glow) {
    const double sink = pressed ? 4 : 0;
    if (glow) {
        shapes::roundedRect(cr, 2, 2, w - 4, h - 4, 30);
        shapes::fill(cr, GOLD.withAlpha(0.55));
    }
    if (!pressed) {
        shapes::roundedRect(cr, 10, 14, w - 20, h - 22, 26);
        shapes::fill(cr, Colour{0, 0, 0, 0.3});
    }
    const Colour f = pressed ? face.shade(0.8) : face;
    shapes::roundedRect(cr, 10, 8 + sink, w - 20, h - 22, 26);
    shapes::fillGradient(cr, f.shade(1.25), f.shade(0.8), 8, h - 14, f.shade(0.5), 5);
    // The label's band along the top.
    shapes::roundedRect(cr, 28, 14 + sink, w - 56, 66, 18);
    shapes::fill(cr, Colour{0, 0, 0, 0.22});
    shapes::roundedRect(cr, 34, 16 + sink, w - 68, 20, 10);
    shapes::fill(cr, Colour{1, 1, 1, pressed ? 0.1 : 0.2});
}

/// What the lower half of a mode button shows: a medal for ranked, crystals and the stake for
/// a bet. `dim` greys it for the disabled look.
void drawModeBadge(cairo_t* cr, int w, int mode, double sink, bool dim) {
    const double cy = 120 + sink;
    const Colour ink = dim ? Colour::hex(0xDADADA) : WHITE;
    if (mode == 1) {
        // A star medal between two laurel sprigs.
        for (const int side : {-1, 1}) {
            for (int i = 0; i < 4; ++i) {
                const double a = PI / 2 + side * (0.5 + i * 0.32);
                shapes::ellipse(cr, w / 2.0 + 62 * std::cos(a) * -1, cy - 4 + 30 * std::sin(a) - 6,
                                9, 5);
                shapes::fill(cr, dim ? Colour::hex(0xB0B0B0) : Colour::hex(0x8FE07A));
            }
        }
        shapes::ellipse(cr, w / 2.0, cy, 28, 28);
        shapes::fillOutlined(cr, dim ? Colour::hex(0xB8B8B8) : GOLD, Colour{0, 0, 0, 0.3}, 3);
        shapes::star(cr, w / 2.0, cy, 18, 8, 5, -PI / 2);
        shapes::fill(cr, ink);
        return;
    }
    const int stakes[] = {0, 0, 10, 25, 50};
    const std::string stake = std::to_string(stakes[mode]);
    // One crystal per step of stake, so the bets tell apart at a glance.
    const int gems = mode - 1;
    const double gemsLeft = w / 2.0 - 70 - (gems - 1) * 12;
    for (int i = 0; i < gems; ++i) {
        treasure::crystal(cr, gemsLeft + i * 24, cy, 22);
    }
    if (dim) {
        shapes::roundedRect(cr, gemsLeft - 26, cy - 26, 24 * gems + 28, 52, 10);
        shapes::fill(cr, Colour{0.5, 0.5, 0.5, 0.6});
    }
    shapes::centredText(cr, stake, w / 2.0 + 40, cy, 54, ink, Colour{0, 0, 0, 0.45}, 8);
}

void addModeButton(std::vector<ArtPicture>& out, int mode) {
    constexpr int W = 440;
    constexpr int H = 170;
    const std::string base = "b_multiplayerMode" + std::to_string(mode);
    const Colour face = mode == 1 ? Colour::hex(0x3A8DF0) : Colour::hex(0x8E4FD8);
    const Colour chosen = Colour::hex(0xF39A2B);
    const Colour grey = Colour::hex(0x8A8F98);
    addPicture(out, base + "0000", W, H, [=](cairo_t* cr) {
        drawModePlaque(cr, W, H, face, false, false);
        drawModeBadge(cr, W, mode, 0, false);
    });
    addPicture(out, base + "_down0000", W, H, [=](cairo_t* cr) {
        drawModePlaque(cr, W, H, face, true, false);
        drawModeBadge(cr, W, mode, 4, false);
    });
    addPicture(out, base + "_selected0000", W, H, [=](cairo_t* cr) {
        drawModePlaque(cr, W, H, chosen, false, true);
        drawModeBadge(cr, W, mode, 0, false);
    });
    addPicture(out, base + "_disabled0000", W, H, [=](cairo_t* cr) {
        drawModePlaque(cr, W, H, grey, false, false);
        drawModeBadge(cr, W, mode, 0, true);
    });
}

/// The marker beside the chosen mode: an arrow pointing left at it.
void drawMarker(cairo_t* cr, double dx, const Colour& fill, double glow) {
    if (glow > 0) {
        shapes::ellipse(cr, 40 + dx, 40, 34, 34);
        shapes::fillRadial(cr, 40 + dx, 40, 34, GOLD.withAlpha(glow), GOLD.withAlpha(0));
    }
    cairo_move_to(cr, 12 + dx, 40);
    cairo_line_to(cr, 44 + dx, 14);
    cairo_line_to(cr, 44 + dx, 28);
    cairo_line_to(cr, 70 + dx, 28);
    cairo_line_to(cr, 70 + dx, 52);
    cairo_line_to(cr, 44 + dx, 52);
    cairo_line_to(cr, 44 + dx, 66);
    cairo_close_path(cr);
    shapes::fillOutlined(cr, fill, fill.shade(0.55), 4);
}

void iconCancel(cairo_t* cr) {
    cairo_move_to(cr, -30, -30);
    cairo_line_to(cr, 30, 30);
    cairo_move_to(cr, 30, -30);
    cairo_line_to(cr, -30, 30);
    shapes::stroke(cr, WHITE, 18);
}

/// A trophy cup on a plinth.
void iconTrophy(cairo_t* cr) {
    for (const int side : {-1, 1}) {
        cairo_arc(cr, side * 30, -18, 14, 0, 2 * PI);
        shapes::stroke(cr, GOLD, 6);
    }
    cairo_move_to(cr, -32, -40);
    cairo_line_to(cr, 32, -40);
    cairo_curve_to(cr, 32, 0, 12, 10, 0, 10);
    cairo_curve_to(cr, -12, 10, -32, 0, -32, -40);
    cairo_close_path(cr);
    shapes::fillOutlined(cr, GOLD, GOLD.shade(0.6), 3);
    cairo_rectangle(cr, -6, 10, 12, 16);
    shapes::fill(cr, GOLD.shade(0.8));
    shapes::roundedRect(cr, -26, 26, 52, 16, 4);
    shapes::fill(cr, WHITE);
    shapes::star(cr, 0, -20, 12, 5, 5, -PI / 2);
    shapes::fill(cr, WHITE);
}

/// A pennant on a pole: the banner.
void iconFlag(cairo_t* cr) {
    cairo_move_to(cr, -30, 44);
    cairo_line_to(cr, -30, -44);
    shapes::stroke(cr, WHITE, 7);
    cairo_move_to(cr, -27, -40);
    cairo_line_to(cr, 36, -40);
    cairo_line_to(cr, 36, 8);
    cairo_line_to(cr, 4, -4);
    cairo_line_to(cr, -27, 8);
    cairo_close_path(cr);
    shapes::fillOutlined(cr, WHITE, Colour{0, 0, 0, 0.2}, 2);
    shapes::star(cr, 4, -20, 11, 5, 5, -PI / 2);
    shapes::fill(cr, GOLD);
}

/// The pennant with three paint drops: the painter.
void iconFlagColour(cairo_t* cr) {
    iconFlag(cr);
    const Colour drops[] = {Colour::hex(0xE5484D), Colour::hex(0x3DBB5A), Colour::hex(0x3A8DF0)};
    for (int i = 0; i < 3; ++i) {
        shapes::ellipse(cr, 4 + i * 18, 30, 9, 9);
        shapes::fillOutlined(cr, drops[i], WHITE, 2.5);
    }
}

/// Head and shoulders of a hooded archer in `cloth`, the bow over the shoulder.
void drawOpponent(cairo_t* cr, int w, int h, const Colour& cloth, bool unknown) {
    const double cx = w / 2.0;
    cairo_move_to(cr, cx - 48, h - 4);
    cairo_curve_to(cr, cx - 48, h - 58, cx + 48, h - 58, cx + 48, h - 4);
    cairo_close_path(cr);
    shapes::fillOutlined(cr, cloth, cloth.shade(0.55), 3);
    shapes::ellipse(cr, cx, 50, 30, 32);
    shapes::fillOutlined(cr, cloth.shade(0.8), cloth.shade(0.5), 3);
    shapes::ellipse(cr, cx, 56, 19, 20);
    shapes::fill(cr, unknown ? Colour::hex(0x1B2440) : Colour::hex(0xF2C9A0));
    if (unknown) {
        shapes::centredText(cr, "?", cx, 58, 34, WHITE, Colour{}, 0);
    }
    cairo_arc(cr, cx + 20, 74, 52, -0.9, 0.9);
    shapes::stroke(cr, GOLD.shade(0.85), 5);
}

} // namespace

void addMultiplayerPictures(std::vector<ArtPicture>& out) {
    addPicture(out, "multiplayer_bg0000", 2000, 260, [](cairo_t* cr) { drawDais(cr, 2000, 260); });
    addPicture(out, "multiplayer_mode_bg0000", 760, 120,
               [](cairo_t* cr) { drawRibbon(cr, 760, 120); });
    for (int mode = 1; mode <= 4; ++mode) {
        addModeButton(out, mode);
    }
    // The marker bobs towards the chosen button and glows, eight frames a beat.
    addClip(out, "curr_multiplayer_mode", 8, 96, 80, [](cairo_t* cr, double, int frame) {
        const double phase = std::sin(2 * PI * frame / 8.0);
        drawMarker(cr, 8 + 8 * phase, GOLD, 0.3 + 0.25 * (1 - phase));
    });
    addPicture(out, "curr_multiplayer_m_disabled0000", 96, 80, [](cairo_t* cr) {
        drawMarker(cr, 8, Colour::hex(0x9A9A9A), 0);
        shapes::roundedRect(cr, 56, 34, 26, 22, 4);
        shapes::fillOutlined(cr, Colour::hex(0x5A5F68), WHITE, 2);
        cairo_arc(cr, 69, 34, 8, PI, 2 * PI);
        shapes::stroke(cr, WHITE, 3);
    });
    addRoundButton(out, "b_cancel_mm_search0000", "b_cancel_mm_search_down0000",
                   Colour::hex(0xE5484D), iconCancel);
    addPicture(out, "b_highscores_online0000", 180, 180, [](cairo_t* cr) {
        drawRoundButton(cr, 180, Colour::hex(0x9B59E0), false, iconTrophy);
    });
    addRoundButton(out, "b_flag0000", "b_flag_down0000", Colour::hex(0x20A8A0), iconFlag);
    addRoundButton(out, "b_flag_color0000", "b_flag_color_down0000", Colour::hex(0xE05A9B),
                   iconFlagColour);

    // The searching panel: a night-blue plate with a gold edge, the two opponents facing off.
    addPicture(out, "searching_bg0000", 600, 150, [](cairo_t* cr) {
        shapes::roundedRect(cr, 4, 4, 592, 142, 30);
        shapes::fillGradient(cr, NIGHT.shade(1.4), NIGHT, 4, 146, GOLD.shade(0.9), 4);
        shapes::roundedRect(cr, 16, 16, 568, 118, 22);
        shapes::stroke(cr, Colour{1, 1, 1, 0.25}, 2);
    });
    addPicture(out, "multiplayer_oponent_10000", 120, 130,
               [](cairo_t* cr) { drawOpponent(cr, 120, 130, Colour::hex(0x3A8DF0), false); });
    addPicture(out, "multiplayer_oponent_20000", 120, 130,
               [](cairo_t* cr) { drawOpponent(cr, 120, 130, Colour::hex(0xE5484D), true); });
    // One dot of the three: it lights up and fades over six frames.
    addClip(out, "multiplayer_search_anim", 6, 40, 40, [](cairo_t* cr, double, int frame) {
        const double light = 0.5 + 0.5 * std::cos(2 * PI * frame / 6.0);
        shapes::ellipse(cr, 20, 20, 10 + 6 * light, 10 + 6 * light);
        shapes::fillRadial(cr, 20, 20, 16, WHITE.withAlpha(0.35 + 0.65 * light),
                           GOLD.withAlpha(0.2 + 0.6 * light));
    });
}

} // namespace content
