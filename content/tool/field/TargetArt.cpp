#include "draw/Clip.h"
#include "draw/Shapes.h"
#include "field/FieldArt.h"

#include <cmath>

namespace content {
namespace {

// The ring picture is a disc seen from the archer's side: its front face on the left, its
// thickness showing on the right. The game scales it by ring height / 160 and the core by
// ring height * core share / 80, so both are drawn that tall.
constexpr int RING_W = 44;
constexpr int RING_H = 160;
constexpr int CORE_W = 24;
constexpr int CORE_H = 80;

struct TargetLook {
    Colour face;
    Colour band;
    Colour core;
    Colour coreOutline;
    bool dashed = false;
    bool sparkles = false;
};

void drawRing(cairo_t* cr, const TargetLook& look) {
    const double cy = RING_H / 2.0;
    const double ry = RING_H / 2.0 - 3;
    // The disc's thickness behind the face.
    shapes::ellipse(cr, 25, cy, 15, ry);
    shapes::fillOutlined(cr, look.face.shade(0.72), look.band.shade(0.7), 2.5);
    cairo_rectangle(cr, 15, cy - ry, 10, 2 * ry);
    shapes::fill(cr, look.face.shade(0.72));
    // The face with its two coloured rings.
    shapes::ellipse(cr, 15, cy, 13, ry);
    shapes::fillOutlined(cr, look.face, look.band.shade(0.7), 2.5);
    if (look.dashed) {
        const double dash[] = {6.0, 5.0};
        cairo_set_dash(cr, dash, 2, 0);
    }
    shapes::ellipse(cr, 15, cy, 9.5, ry - 6);
    shapes::stroke(cr, look.band, 4.5);
    shapes::ellipse(cr, 15, cy, 6.5, ry * 0.7);
    shapes::stroke(cr, look.band, 3);
    cairo_set_dash(cr, nullptr, 0, 0);
    // A soft highlight down the face.
    shapes::ellipse(cr, 10, cy - ry * 0.45, 2.5, ry * 0.25);
    shapes::fill(cr, Colour{1, 1, 1, 0.5});
    if (look.sparkles) {
        shapes::star(cr, 30, cy - ry * 0.55, 7, 2.2, 4);
        shapes::fill(cr, Colour{1, 1, 1, 0.9});
        shapes::star(cr, 27, cy + ry * 0.6, 5, 1.6, 4);
        shapes::fill(cr, Colour{1, 1, 1, 0.9});
    }
}

void drawCore(cairo_t* cr, const TargetLook& look) {
    const double cx = CORE_W / 2.0;
    const double cy = CORE_H / 2.0;
    shapes::ellipse(cr, cx, cy, CORE_W / 2.0 - 1.5, CORE_H / 2.0 - 2);
    shapes::fillOutlined(cr, look.core, look.coreOutline, 2.5);
    shapes::ellipse(cr, cx, cy, CORE_W / 4.0, CORE_H / 4.0);
    shapes::fill(cr, look.core.shade(1.25));
    shapes::ellipse(cr, cx - 3, cy - 13, 2.5, 8);
    shapes::fill(cr, Colour{1, 1, 1, 0.55});
}

void drawRope(cairo_t* cr, int w, int h) {
    cairo_rectangle(cr, 2, 0, w - 4, h);
    shapes::fillOutlined(cr, Colour::hex(0xC9A368), Colour::hex(0x7E5E32), 1.5);
    // Twists of the strands.
    for (int y = -w; y < h; y += 9) {
        cairo_move_to(cr, 2.5, y + w);
        cairo_line_to(cr, w - 2.5, y);
    }
    shapes::stroke(cr, Colour::hex(0x8A6A3A, 0.8), 1.6);
    cairo_rectangle(cr, 3, 0, 2, h);
    shapes::fill(cr, Colour{1, 1, 1, 0.25});
}

void drawRecordMarker(cairo_t* cr, int w, int h) {
    const Colour body = Colour::hex(0x5B3FB0);
    const Colour trim = Colour::hex(0xFFC93C);
    // The pointer below the ribbon, towards the target.
    cairo_move_to(cr, w / 2.0 - 18, h - 26);
    cairo_line_to(cr, w / 2.0, h - 3);
    cairo_line_to(cr, w / 2.0 + 18, h - 26);
    cairo_close_path(cr);
    shapes::fillOutlined(cr, trim, trim.shade(0.7), 3);
    shapes::roundedRect(cr, 4, 4, w - 8, h - 28, 22);
    shapes::fillGradient(cr, body.shade(1.2), body.shade(0.8), 4, h - 24, trim, 5);
    shapes::roundedRect(cr, 12, 11, w - 24, h - 42, 16);
    shapes::stroke(cr, Colour{1, 1, 1, 0.25}, 2);
}

} // namespace

void addTargetPictures(std::vector<ArtPicture>& out) {
    const TargetLook normal{Colour::hex(0xFFFFFF), Colour::hex(0xE23B3B), Colour::hex(0xE8312F),
                            Colour::hex(0x9E1B1B)};
    const TargetLook gold{Colour::hex(0xFFE070),
                          Colour::hex(0xE08A1E),
                          Colour::hex(0xFF6A1A),
                          Colour::hex(0xB8520A),
                          false,
                          true};
    const TargetLook invis{Colour::hex(0xE6F4FF, 0.55), Colour::hex(0x7FB0E0, 0.75),
                           Colour::hex(0xA070E0, 0.6), Colour::hex(0x6A48A8, 0.7), true};
    const std::pair<const char*, TargetLook> kinds[] = {
        {"", normal}, {"_gold", gold}, {"_invis", invis}};
    for (const auto& [suffix, look] : kinds) {
        const TargetLook l = look;
        addPicture(out, std::string("whiteDot") + suffix + "0000", RING_W, RING_H,
                   [&](cairo_t* cr) { drawRing(cr, l); });
        addPicture(out, std::string("redDot") + suffix + "0000", CORE_W, CORE_H,
                   [&](cairo_t* cr) { drawCore(cr, l); });
    }
    // Drawn at half scale, hanging from above the top of the screen down to the target.
    addPicture(out, "rope0000", 12, 1200, [](cairo_t* cr) { drawRope(cr, 12, 1200); });
    addPicture(out, "top_target0000", 240, 120,
               [](cairo_t* cr) { drawRecordMarker(cr, 240, 120); });
}

} // namespace content
