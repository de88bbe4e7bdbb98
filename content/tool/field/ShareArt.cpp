#include "draw/Clip.h"
#include "draw/Shapes.h"
#include "field/FieldArt.h"

namespace content {
namespace {

const Colour RIBBON = Colour::hex(0xC8323C);
const Colour RIBBON_EDGE = Colour::hex(0x6A1218);
const Colour TRIM = Colour::hex(0xFFD54A);

/// A ribbon along the lower edge with folded tails; the score's text box (14, 150, 172 x 42)
/// lies on its face. Everything above it stays transparent: the picture shows through.
void drawShareScore(cairo_t* cr) {
    for (const int side : {-1, 1}) {
        const double edge = side < 0 ? 0 : 200;
        const double inner = side < 0 ? 22 : 178;
        cairo_move_to(cr, inner, 158);
        cairo_line_to(cr, edge, 158);
        cairo_line_to(cr, edge + side * -8, 178);
        cairo_line_to(cr, edge, 198);
        cairo_line_to(cr, inner, 198);
        cairo_close_path(cr);
        shapes::fillOutlined(cr, RIBBON.shade(0.7), RIBBON_EDGE, 2);
    }
    shapes::roundedRect(cr, 10, 146, 180, 50, 6);
    shapes::fillGradient(cr, RIBBON.shade(1.2), RIBBON.shade(0.85), 146, 196, RIBBON_EDGE, 2.5);
    cairo_move_to(cr, 16, 151);
    cairo_line_to(cr, 184, 151);
    cairo_move_to(cr, 16, 191);
    cairo_line_to(cr, 184, 191);
    shapes::stroke(cr, TRIM, 1.5);
}

} // namespace

void addSharePictures(std::vector<ArtPicture>& out) {
    addPicture(out, "share_score0000", 200, 200, drawShareScore);
}

} // namespace content
