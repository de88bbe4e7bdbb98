#include "field/Treasure.h"

#include "draw/Shapes.h"

#include <algorithm>

namespace content::treasure {
namespace {

const Colour GOLD = Colour::hex(0xFFC83A);
const Colour GOLD_DARK = Colour::hex(0xB9780F);

} // namespace

void coin(cairo_t* cr, double cx, double cy, double r) {
    const double line = std::max(1.5, r * 0.09);
    shapes::ellipse(cr, cx, cy, r, r);
    shapes::fillOutlined(cr, GOLD, GOLD_DARK, line);
    shapes::ellipse(cr, cx, cy, r * 0.72, r * 0.72);
    shapes::fillOutlined(cr, GOLD.shade(1.12), GOLD_DARK.withAlpha(0.7), line * 0.7);
    shapes::star(cr, cx, cy, r * 0.45, r * 0.2, 5);
    shapes::fill(cr, GOLD_DARK.withAlpha(0.75));
    shapes::ellipse(cr, cx - r * 0.4, cy - r * 0.45, r * 0.18, r * 0.12);
    shapes::fill(cr, Colour{1, 1, 1, 0.7});
}

void stackedCoin(cairo_t* cr, double cx, double cy, double rx, double ry) {
    const double line = std::max(1.5, rx * 0.08);
    cairo_rectangle(cr, cx - rx, cy, 2 * rx, ry * 0.9);
    shapes::fill(cr, GOLD_DARK.shade(1.2));
    shapes::ellipse(cr, cx, cy + ry * 0.9, rx, ry);
    shapes::fillOutlined(cr, GOLD_DARK.shade(1.2), GOLD_DARK.shade(0.8), line);
    cairo_rectangle(cr, cx - rx, cy, 2 * rx, ry * 0.9);
    shapes::fill(cr, GOLD_DARK.shade(1.25));
    shapes::ellipse(cr, cx, cy, rx, ry);
    shapes::fillOutlined(cr, GOLD, GOLD_DARK, line);
    shapes::ellipse(cr, cx, cy, rx * 0.65, ry * 0.6);
    shapes::stroke(cr, GOLD_DARK.withAlpha(0.6), line * 0.7);
}

void crystal(cairo_t* cr, double cx, double cy, double r) {
    const Colour blue = Colour::hex(0x4FC3FF);
    const Colour deep = Colour::hex(0x2A5CD6);
    const double line = std::max(1.5, r * 0.08);
    // A cut gem: a crown above the girdle, a point below.
    cairo_move_to(cr, cx - r * 0.55, cy - r * 0.75);
    cairo_line_to(cr, cx + r * 0.55, cy - r * 0.75);
    cairo_line_to(cr, cx + r, cy - r * 0.2);
    cairo_line_to(cr, cx, cy + r);
    cairo_line_to(cr, cx - r, cy - r * 0.2);
    cairo_close_path(cr);
    shapes::fillGradient(cr, blue.shade(1.3), deep, cy - r, cy + r, deep.shade(0.6), line);
    cairo_move_to(cr, cx - r, cy - r * 0.2);
    cairo_line_to(cr, cx + r, cy - r * 0.2);
    cairo_move_to(cr, cx - r * 0.3, cy - r * 0.75);
    cairo_line_to(cr, cx - r * 0.45, cy - r * 0.2);
    cairo_line_to(cr, cx, cy + r);
    cairo_line_to(cr, cx + r * 0.45, cy - r * 0.2);
    cairo_line_to(cr, cx + r * 0.3, cy - r * 0.75);
    shapes::stroke(cr, Colour{1, 1, 1, 0.55}, line * 0.6);
    cairo_move_to(cr, cx - r * 0.5, cy - r * 0.68);
    cairo_line_to(cr, cx - r * 0.2, cy - r * 0.68);
    cairo_line_to(cr, cx - r * 0.35, cy - r * 0.28);
    cairo_close_path(cr);
    shapes::fill(cr, Colour{1, 1, 1, 0.7});
}

} // namespace content::treasure
