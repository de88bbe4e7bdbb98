/*
 * Gives each visitor type its colour and its motif. The colour comes from a table indexed by type,
 * while drawMotif picks one of the small drawing functions, which place their shapes as fractions
 * of the radius r around the centre and so scale to whatever size the caller asks for. These
 * functions change cairo's state freely, because drawMotif saves it before and restores it after.
 */
#include "stadium/VisitorLook.h"

#include "draw/Shapes.h"

#include <array>

namespace content {
namespace {

// Entry 0 belongs to type 1. The array's size is fixed by TYPES, so raising TYPES without adding a
// colour here would leave the new type black.
constexpr std::array<std::uint32_t, VisitorLook::TYPES> kColours = {
    0xE53935, 0x1E88E5, 0x43A047, 0xFFB300, 0x8D5A3B, 0x8E24AA, 0xFB8C00, 0x78909C,
};
// The same ink as in VisitorArt.cpp, so a motif's outline matches the figure wearing it.
const Colour INK = Colour::hex(0x2B2118);
const Colour PAPER = Colour::hex(0xFFFDF5);

void clock(cairo_t* cr, double cx, double cy, double r) {
    shapes::ellipse(cr, cx, cy, r, r);
    shapes::fillOutlined(cr, PAPER, INK, r * 0.14);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx, cy - r * 0.65);
    // Starts again at the centre, so both clock hands are separate lines in one path and are
    // painted by a single stroke.
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + r * 0.45, cy + r * 0.15);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    shapes::stroke(cr, INK, r * 0.14);
}

void tally(cairo_t* cr, double cx, double cy, double r) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 4; ++i) {
        const double x = cx - r * 0.6 + i * r * 0.4;
        cairo_move_to(cr, x, cy - r * 0.7);
        cairo_line_to(cr, x, cy + r * 0.7);
    }
    // The slash joins the path of the four upright lines, which stand at -0.6, -0.2, 0.2 and 0.6
    // of r, and one stroke paints all five.
    cairo_move_to(cr, cx - r * 0.85, cy + r * 0.45);
    cairo_line_to(cr, cx + r * 0.85, cy - r * 0.45);
    shapes::stroke(cr, PAPER, r * 0.2);
}

void rings(cairo_t* cr, double cx, double cy, double r) {
    const Colour gold = Colour::hex(0xFFD54F);
    for (int i = 0; i < 3; ++i) {
        // The radii are 1, 0.68 and 0.36 of r. The largest has to come first, since each disc is
        // filled and would hide a smaller one drawn before it.
        const double ri = r * (1.0 - i * 0.32);
        shapes::ellipse(cr, cx, cy, ri, ri);
        shapes::fillOutlined(cr, i % 2 == 0 ? gold : PAPER, INK.withAlpha(0.6), r * 0.08);
    }
}

void chest(cairo_t* cr, double cx, double cy, double r) {
    const Colour wood = Colour::hex(0xB07845);
    shapes::roundedRect(cr, cx - r, cy - r * 0.3, 2 * r, r * 1.1, r * 0.1);
    shapes::fillOutlined(cr, wood, INK, r * 0.1);
    // The lid ends at -0.25 of r and the box starts at -0.3, so they overlap slightly, and the
    // lock drawn last sits across the seam.
    shapes::roundedRect(cr, cx - r, cy - r * 0.8, 2 * r, r * 0.55, r * 0.3);
    shapes::fillOutlined(cr, wood.shade(1.15), INK, r * 0.1);
    cairo_rectangle(cr, cx - r * 0.18, cy - r * 0.45, r * 0.36, r * 0.45);
    shapes::fillOutlined(cr, Colour::hex(0xFFD54F), INK, r * 0.07);
}

void die(cairo_t* cr, double cx, double cy, double r) {
    shapes::roundedRect(cr, cx - r * 0.8, cy - r * 0.8, r * 1.6, r * 1.6, r * 0.3);
    shapes::fillOutlined(cr, PAPER, INK, r * 0.1);
    const double d = r * 0.42;
    // Three pips on the diagonal from the upper left to the lower right.
    for (const auto& [dx, dy] : {std::pair{-d, -d}, std::pair{0.0, 0.0}, std::pair{d, d}}) {
        shapes::ellipse(cr, cx + dx, cy + dy, r * 0.14, r * 0.14);
        shapes::fill(cr, INK);
    }
}

void crown(cairo_t* cr, double cx, double cy, double r) {
    cairo_move_to(cr, cx - r, cy + r * 0.6);
    cairo_line_to(cr, cx - r, cy - r * 0.5);
    cairo_line_to(cr, cx - r * 0.5, cy);
    cairo_line_to(cr, cx, cy - r * 0.8);
    cairo_line_to(cr, cx + r * 0.5, cy);
    cairo_line_to(cr, cx + r, cy - r * 0.5);
    cairo_line_to(cr, cx + r, cy + r * 0.6);
    cairo_close_path(cr);
    shapes::fillOutlined(cr, Colour::hex(0xFFD54F), INK, r * 0.1);
}

void eye(cairo_t* cr, double cx, double cy, double r) {
    cairo_move_to(cr, cx - r, cy);
    cairo_curve_to(cr, cx - r * 0.5, cy - r * 0.75, cx + r * 0.5, cy - r * 0.75, cx + r, cy);
    cairo_curve_to(cr, cx + r * 0.5, cy + r * 0.75, cx - r * 0.5, cy + r * 0.75, cx - r, cy);
    cairo_close_path(cr);
    // Slightly see-through, so the colour behind it tints the white of the eye.
    shapes::fillOutlined(cr, PAPER.withAlpha(0.85), INK, r * 0.1);
    shapes::ellipse(cr, cx, cy, r * 0.3, r * 0.3);
    shapes::fill(cr, Colour::hex(0x37474F));
}

} // namespace

Colour VisitorLook::colour(int type) {
    // Checked before the table is read, because type 0 or 9 would index outside it.
    if (type < 1 || type > TYPES) {
        return Colour::hex(0x9E9E9E);
    }
    return Colour::hex(kColours[static_cast<std::size_t>(type - 1)]);
}

void VisitorLook::drawMotif(cairo_t* cr, int type, double cx, double cy, double r) {
    cairo_save(cr);
    switch (type) {
    case 1:
        shapes::star(cr, cx, cy, r, r * 0.45, 5);
        shapes::fillOutlined(cr, Colour::hex(0xFFEB3B), INK, r * 0.1);
        break;
    case 2:
        clock(cr, cx, cy, r);
        break;
    case 3:
        tally(cr, cx, cy, r);
        break;
    case 4:
        rings(cr, cx, cy, r);
        break;
    case 5:
        chest(cr, cx, cy, r);
        break;
    case 6:
        die(cr, cx, cy, r);
        break;
    case 7:
        crown(cr, cx, cy, r);
        break;
    // Type 8 has no case of its own and is drawn here, as is any number outside 1 to 7; a newly
    // added type would show the eye until it gets a case.
    default:
        eye(cr, cx, cy, r);
        break;
    }
    cairo_restore(cr);
}

} // namespace content
