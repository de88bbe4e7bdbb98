#include "draw/Clip.h"
#include "draw/Shapes.h"
#include "field/FieldArt.h"

#include <cmath>

namespace content {
namespace {

// The ring picture is a disc turned towards the archer: its face on the left, its thickness
// showing on the right. The game scales it by ring height / 160 and the core by ring height *
// core share / 80, so both are drawn that tall; it centres the core about 7 px (on screen) left
// of the ring picture's centre, so the face is wide enough to hold the core at every size and
// its painted rings sit a little left of the face's centre.
constexpr int RING_W = 96;
constexpr int RING_H = 160;
constexpr int CORE_W = 44;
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
    const double faceX = 44;
    const double rx = 41;
    const double rimX = 53;
    const double ringsX = faceX - 12;
    // The disc's thickness behind the face.
    shapes::ellipse(cr, rimX, cy, rx, ry);
    shapes::fillOutlined(cr, look.face.shade(0.7), look.band.shade(0.6), 3);
    cairo_rectangle(cr, faceX, cy - ry + 1.5, rimX - faceX, 2 * ry - 3);
    shapes::fill(cr, look.face.shade(0.7));
    // The face with its coloured rings.
    shapes::ellipse(cr, faceX, cy, rx, ry);
    shapes::fillOutlined(cr, look.face, look.band.shade(0.6), 3);
    if (look.dashed) {
        const double dash[] = {9.0, 7.0};
        cairo_set_dash(cr, dash, 2, 0);
    }
    shapes::ellipse(cr, faceX - 1.5, cy, rx - 6, ry - 6);
    shapes::stroke(cr, look.band, 8);
    shapes::ellipse(cr, ringsX + 4, cy, rx * 0.62, ry * 0.68);
    shapes::stroke(cr, look.band, 6);
    shapes::ellipse(cr, ringsX, cy, rx * 0.38, ry * 0.42);
    shapes::stroke(cr, look.band.withAlpha(look.band.a * 0.6), 4);
    cairo_set_dash(cr, nullptr, 0, 0);
    // A soft highlight on the upper face.
    shapes::ellipse(cr, faceX - rx * 0.45, cy - ry * 0.5, rx * 0.12, ry * 0.22);
    shapes::fill(cr, Colour{1, 1, 1, 0.55});
    if (look.sparkles) {
        shapes::star(cr, faceX + rx * 0.55, cy - ry * 0.6, 11, 3, 4);
        shapes::fill(cr, Colour{1, 1, 1, 0.95});
        shapes::star(cr, faceX + rx * 0.35, cy + ry * 0.62, 8, 2.4, 4);
        shapes::fill(cr, Colour{1, 1, 1, 0.95});
    }
}

void drawCore(cairo_t* cr, const TargetLook& look) {
    const double cx = CORE_W / 2.0;
    const double cy = CORE_H / 2.0;
    shapes::ellipse(cr, cx, cy, CORE_W / 2.0 - 2, CORE_H / 2.0 - 2);
    shapes::fillOutlined(cr, look.core, look.coreOutline, 3);
    shapes::ellipse(cr, cx, cy, CORE_W / 4.5, CORE_H / 4.5);
    shapes::fill(cr, look.core.shade(1.3));
    shapes::ellipse(cr, cx - 7, cy - 15, 4, 8);
    shapes::fill(cr, Colour{1, 1, 1, 0.6});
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
    // The pointer below the ribbon, towards the target. The game hangs the plate 10 px right
    // of the core's left edge, which puts the core's middle over the plate's left edge: the
    // pointer hangs from there.
    cairo_move_to(cr, 2, h - 30);
    cairo_line_to(cr, 1, h - 2);
    cairo_line_to(cr, 40, h - 30);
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
