/*
 * Paints a round button in layers, shadow, face, highlight, then icon, and registers its released
 * and pressed pictures through the same drawing routine.
 */
#include "field/RoundButton.h"

#include "draw/Clip.h"
#include "draw/Shapes.h"

namespace content {

void drawRoundButton(cairo_t* cr, int size, const Colour& face, bool pressed, ButtonIcon icon) {
    const double c = size / 2.0;
    // At size 180 the radius is 82, so the pressed face ends at 90 + 5 + 82 = 177, leaving 3
    // pixels for the rim.
    const double r = c - 8;
    const double sink = pressed ? 5 : 0;
    if (!pressed) {
        shapes::ellipse(cr, c, c + 6, r, r);
        shapes::fill(cr, Colour{0, 0, 0, 0.3});
    }
    const Colour f = pressed ? face.shade(0.8) : face;
    shapes::ellipse(cr, c, c + sink, r, r);
    shapes::fillGradient(cr, f.shade(1.25), f.shade(0.85), c - r, c + r, f.shade(0.55), 6);
    shapes::ellipse(cr, c, c - r * 0.45 + sink, r * 0.7, r * 0.35);
    shapes::fill(cr, Colour{1, 1, 1, pressed ? 0.12 : 0.22});
    cairo_save(cr);
    cairo_translate(cr, c, c + sink + 2);
    // Icons are drawn for a 180-pixel button; at size 120 the factor is 2/3, making a 100-wide
    // icon about 67.
    const double k = size / 180.0;
    cairo_scale(cr, k, k);
    icon(cr);
    cairo_restore(cr);
}

void addRoundButton(std::vector<ArtPicture>& out, const std::string& up, const std::string& down,
                    const Colour& face, ButtonIcon icon) {
    constexpr int SIZE = 180;
    // The callbacks capture face and icon by reference, so they must run before this function
    // returns.
    addPicture(out, up, SIZE, SIZE,
               [&](cairo_t* cr) { drawRoundButton(cr, SIZE, face, false, icon); });
    addPicture(out, down, SIZE, SIZE,
               [&](cairo_t* cr) { drawRoundButton(cr, SIZE, face, true, icon); });
}

} // namespace content
