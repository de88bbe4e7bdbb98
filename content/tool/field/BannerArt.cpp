#include "draw/Clip.h"
#include "draw/Shapes.h"
#include "field/FieldArt.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

namespace content {
namespace {

// The banner's parts are drawn white (with light grey for depth), so the game's tint gives
// them the player's colours. Sizes are in the banner's own units.
constexpr int kClothW = 246;
constexpr int kClothH = 330;
constexpr double kTail = 50; // the cloth's pointed lower end
constexpr int kIconSize = 208;
constexpr int kOuterW = 322;
constexpr int kOuterH = 345;
// Where the cloth lies inside the outer frame's picture.
constexpr double kOuterClothX = 38;
constexpr double kOuterClothY = -10;
constexpr int kParts = 8;

const Colour WHITE = Colour::hex(0xFFFFFF);
const Colour SHADE = Colour::hex(0xD0D0D0);
const Colour LINE = Colour::hex(0xA8A8A8);

/// The cloth's outline: a rectangle whose lower edge comes to a point.
void clothPath(cairo_t* cr, double x, double y) {
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + kClothW, y);
    cairo_line_to(cr, x + kClothW, y + kClothH - kTail);
    cairo_line_to(cr, x + kClothW / 2.0, y + kClothH);
    cairo_line_to(cr, x, y + kClothH - kTail);
    cairo_close_path(cr);
}

void drawCloth(cairo_t* cr) {
    clothPath(cr, 1, 0);
    shapes::fillGradient(cr, WHITE, Colour::hex(0xE8E8E8), 0, kClothH, LINE, 2);
}

/// Decoration `kind` inside the cloth's outline.
void drawDeco(cairo_t* cr, int kind) {
    clothPath(cr, 0, 0);
    cairo_clip(cr);
    const double w = kClothW;
    const double h = kClothH;
    switch (kind) {
    case 0: // two bands across
        cairo_rectangle(cr, 0, h * 0.18, w, 34);
        cairo_rectangle(cr, 0, h * 0.62, w, 34);
        break;
    case 1: // a chevron
        cairo_move_to(cr, 0, h * 0.45);
        cairo_line_to(cr, w / 2, h * 0.7);
        cairo_line_to(cr, w, h * 0.45);
        cairo_line_to(cr, w, h * 0.6);
        cairo_line_to(cr, w / 2, h * 0.85);
        cairo_line_to(cr, 0, h * 0.6);
        cairo_close_path(cr);
        break;
    case 2: // a diagonal sash
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, 60, 0);
        cairo_line_to(cr, w, h - 60);
        cairo_line_to(cr, w, h);
        cairo_line_to(cr, w - 60, h);
        cairo_line_to(cr, 0, 60);
        cairo_close_path(cr);
        break;
    case 3: // a cross
        cairo_rectangle(cr, w / 2 - 22, 0, 44, h);
        cairo_rectangle(cr, 0, h * 0.4 - 22, w, 44);
        break;
    case 4: // the left half
        cairo_rectangle(cr, 0, 0, w / 2, h);
        break;
    case 5: // dots
        for (int row = 0; row < 6; ++row) {
            for (int col = 0; col < 5; ++col) {
                const double cx = 25 + col * 49 + (row % 2) * 24;
                const double cy = 25 + row * 52;
                cairo_new_sub_path(cr);
                cairo_arc(cr, cx, cy, 11, 0, 2 * std::numbers::pi);
            }
        }
        break;
    case 6: // vertical stripes
        for (int i = 0; i < 5; ++i) {
            cairo_rectangle(cr, 12 + i * 50, 0, 24, h);
        }
        break;
    default: // a wide border inside the edge
        clothPath(cr, 0, 0);
        cairo_set_line_width(cr, 44);
        cairo_set_source_rgba(cr, 1, 1, 1, 1);
        cairo_stroke(cr);
        return;
    }
    shapes::fill(cr, WHITE);
}

/// Icon `kind`, centred in its square.
void drawIcon(cairo_t* cr, int kind) {
    const double c = kIconSize / 2.0;
    switch (kind) {
    case 0:
        shapes::star(cr, c, c + 6, 96, 40, 5);
        break;
    case 1: // a shield
        cairo_move_to(cr, 20, 16);
        cairo_line_to(cr, kIconSize - 20, 16);
        cairo_line_to(cr, kIconSize - 20, 100);
        cairo_curve_to(cr, kIconSize - 20, 150, c + 40, 180, c, 196);
        cairo_curve_to(cr, c - 40, 180, 20, 150, 20, 100);
        cairo_close_path(cr);
        break;
    case 2: // a crown
        cairo_move_to(cr, 14, 170);
        cairo_line_to(cr, 14, 50);
        cairo_line_to(cr, 60, 110);
        cairo_line_to(cr, c, 30);
        cairo_line_to(cr, kIconSize - 60, 110);
        cairo_line_to(cr, kIconSize - 14, 50);
        cairo_line_to(cr, kIconSize - 14, 170);
        cairo_close_path(cr);
        break;
    case 3: // a diamond
        shapes::polygon(cr, c, c, 96, 4);
        break;
    case 4: // a crescent moon: a disc with an offset disc cut out
        cairo_arc(cr, c, c, 92, 0, 2 * std::numbers::pi);
        shapes::fillOutlined(cr, WHITE, LINE, 3);
        cairo_save(cr);
        cairo_arc(cr, c, c, 94, 0, 2 * std::numbers::pi);
        cairo_clip(cr);
        cairo_arc(cr, c + 42, c - 22, 74, 0, 2 * std::numbers::pi);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_fill_preserve(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        shapes::stroke(cr, LINE, 3);
        cairo_restore(cr);
        return;
    case 5: // a target
        for (const double r : {96.0, 66.0, 36.0}) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, c, c, r, 0, 2 * std::numbers::pi);
            shapes::fillOutlined(cr, r == 66.0 ? SHADE : WHITE, LINE, 3);
        }
        return;
    case 6: // crossed arrows
        for (const double angle : {std::numbers::pi / 4, -std::numbers::pi / 4}) {
            cairo_save(cr);
            cairo_translate(cr, c, c);
            cairo_rotate(cr, angle);
            cairo_rectangle(cr, -92, -9, 160, 18);
            cairo_move_to(cr, 66, -30);
            cairo_line_to(cr, 100, 0);
            cairo_line_to(cr, 66, 30);
            cairo_close_path(cr);
            cairo_restore(cr);
        }
        break;
    default: // a sun
        shapes::star(cr, c, c, 100, 62, 12);
        shapes::fillOutlined(cr, WHITE, LINE, 3);
        cairo_arc(cr, c, c, 48, 0, 2 * std::numbers::pi);
        shapes::fillOutlined(cr, SHADE, LINE, 3);
        return;
    }
    shapes::fillOutlined(cr, WHITE, LINE, 3);
}

/// Outer frame `kind`: a rim along the cloth's sides and point, each with its own trim.
void drawOuter(cairo_t* cr, int kind) {
    const double x = kOuterClothX;
    const double y = kOuterClothY;
    clothPath(cr, x, y);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const double width = kind % 2 == 0 ? 18 : 12;
    cairo_set_source_rgba(cr, LINE.r, LINE.g, LINE.b, 1);
    cairo_set_line_width(cr, width + 4);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    const double left = x;
    const double right = x + kClothW;
    const double bottom = y + kClothH;
    switch (kind) {
    case 1: // a second, thin line inside each side
        cairo_rectangle(cr, left + 14, 10, 4, kClothH - kTail - 20);
        cairo_rectangle(cr, right - 18, 10, 4, kClothH - kTail - 20);
        shapes::fill(cr, WHITE);
        break;
    case 2: // studs down both sides
        for (int i = 0; i < 6; ++i) {
            for (const double sx : {left, right}) {
                cairo_new_sub_path(cr);
                cairo_arc(cr, sx, 20 + i * 44, 9, 0, 2 * std::numbers::pi);
            }
        }
        shapes::fillOutlined(cr, WHITE, LINE, 2);
        break;
    case 3: // knobs at the top corners and a tassel at the point
        for (const double sx : {left, right}) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, sx, 8, 15, 0, 2 * std::numbers::pi);
        }
        cairo_move_to(cr, x + kClothW / 2.0 - 12, bottom);
        cairo_line_to(cr, x + kClothW / 2.0 + 12, bottom);
        cairo_line_to(cr, x + kClothW / 2.0 + 6, kOuterH - 2);
        cairo_line_to(cr, x + kClothW / 2.0 - 6, kOuterH - 2);
        cairo_close_path(cr);
        shapes::fillOutlined(cr, WHITE, LINE, 2);
        break;
    case 4: // wings on both sides
        for (const int side : {-1, 1}) {
            const double sx = side < 0 ? left : right;
            cairo_move_to(cr, sx, 30);
            cairo_line_to(cr, sx + side * 30, 60);
            cairo_line_to(cr, sx, 130);
            cairo_close_path(cr);
        }
        shapes::fillOutlined(cr, WHITE, LINE, 2);
        break;
    case 5: // diamonds along the sides
        for (int i = 0; i < 4; ++i) {
            for (const double sx : {left, right}) {
                shapes::polygon(cr, sx, 40 + i * 64, 14, 4);
            }
        }
        shapes::fillOutlined(cr, WHITE, LINE, 2);
        break;
    case 6: // three tassels along the lower edges
        for (const double t : {0.2, 0.5, 0.8}) {
            const double tx = left + kClothW * t;
            const double ty = t == 0.5 ? bottom : bottom - kTail * (1 - std::abs(t - 0.5) * 2);
            cairo_rectangle(cr, tx - 5, ty, 10, 14);
        }
        shapes::fillOutlined(cr, WHITE, LINE, 2);
        break;
    case 7: // stars at the corners
        for (const double sx : {left, right}) {
            shapes::star(cr, sx, 10, 22, 9, 5);
        }
        shapes::star(cr, x + kClothW / 2.0, bottom, 22, 9, 5);
        shapes::fillOutlined(cr, WHITE, LINE, 2);
        break;
    default:
        break;
    }
}

void drawRankPanel(cairo_t* cr) {
    shapes::roundedRect(cr, 2, 2, 116, 46, 12);
    shapes::fillGradient(cr, Colour::hex(0xFBEBC4), Colour::hex(0xE9C98A), 2, 48,
                         Colour::hex(0x8A4014), 3);
}

void drawRankIcon(cairo_t* cr) {
    shapes::star(cr, 25, 26, 23, 10, 5);
    shapes::fillOutlined(cr, Colour::hex(0xFFD54A), Colour::hex(0x8A4014), 3);
}

void drawNameBg(cairo_t* cr) {
    shapes::roundedRect(cr, 0, 0, 560, 100, 30);
    shapes::fill(cr, WHITE);
}

} // namespace

void addBannerPictures(std::vector<ArtPicture>& out) {
    // Drawn at half the banner's units: the game shows a banner at half size or less, where
    // these pixels map one to one, and the parts stay off a page of their own.
    const auto half = [&out](const std::string& name, int w, int h,
                             const std::function<void(cairo_t*)>& draw) {
        addPicture(out, name, (w + 1) / 2, (h + 1) / 2, [&draw](cairo_t* cr) {
            cairo_scale(cr, 0.5, 0.5);
            draw(cr);
        });
    };
    half("bg0000", kClothW + 2, kClothH + 2, drawCloth);
    for (int i = 0; i < kParts; ++i) {
        half(frameName("bg_deco", i), kClothW, kClothH, [i](cairo_t* cr) { drawDeco(cr, i); });
        half(frameName("icon", i), kIconSize, kIconSize, [i](cairo_t* cr) { drawIcon(cr, i); });
        half(frameName("outer", i), kOuterW, kOuterH, [i](cairo_t* cr) { drawOuter(cr, i); });
    }
    half("rank_panel0000", 120, 50, drawRankPanel);
    half("rankIcon0000", 50, 50, drawRankIcon);
    half("new_char_or_pet_bg0000", 560, 100, drawNameBg);
}

} // namespace content
