/*
 * Draws the visitors' pictures with cairo. For each type and level a Figure turns the game's
 * placement offsets into part sizes on screen, and the drawing functions multiply those by kDraw
 * to get picture pixels. Body and head are single pictures; eyes, mouth and hands are clips, with
 * one function drawing all frames of a clip. The parts are not put together here, so they join up
 * on screen only while Figure, body and hands agree on offsets and torso width.
 */
#include "draw/Clip.h"
#include "draw/Shapes.h"
#include "stadium/StadiumArt.h"
#include "stadium/VisitorLook.h"

#include "gameplay/Visitors/VisitorLayout.h"

#include <algorithm>
#include <array>
#include <string>

namespace content {
namespace {

using VisitorLayout::Offset;
using VisitorLayout::Parts;

const Colour INK = Colour::hex(0x2B2118);
const Colour GILT = Colour::hex(0xF2C14E);
// The type drawn as a chest: its body is the box and its head the lid. VisitorLook uses 5 for its
// brown colour and chest motif too, so the numbers have to change together.
constexpr int kChest = 5;
// The parts are shown at half scale: every picture is drawn at twice its size on screen.
constexpr double kDraw = 2;

// The sizes on screen of one figure's parts, from the offsets they are placed at: the body ends
// on the anchor (y 0), the head reaches down over the body's top, the eyes and mouth lie inside
// the head, the hands reach from the shoulders.
struct Figure {
    int type;
    int level;
    // Body, head and hands are offsets in the visitor's container; eyes and mouth are measured
    // from the head's top left corner.
    Parts at;
    double bodyW, bodyH;
    double headW, headH;
    double eyesW, eyesH;
    double mouthW, mouthH;
    double handsW, handsH;
    double shoulderY; // in the visitor's container

    // Levels count from 1, so level 1 reads parts[0]. The lower bounds below keep a part drawable
    // when its offsets are very small or zero.
    Figure(int t, int l) : type(t), level(l), at(VisitorLayout::KindOf(t).parts[l - 1]) {
        // A part centred on the anchor starts half its width to the left, so an offset of -20
        // gives a body 40 wide.
        bodyW = std::max(16.0, -2.0 * at.body.x);
        bodyH = std::max(10.0, -static_cast<double>(at.body.y));
        // Leaves room for eyes at least 16 wide and a mouth at least 12 wide with equal margins on
        // both sides: eyes at x 10 need a head of 36.
        headW = std::max({-2.0 * at.head.x, 2.0 * at.eyes.x + 16, 2.0 * at.mouth.x + 12, 24.0});
        // The 6 is the overlap with the body. With the body at y -40 and the head at -70 the head
        // is 36 high and ends at -34, so no gap shows at the neck.
        headH = std::max({static_cast<double>(at.body.y - at.head.y) + 6, at.eyes.y + 14.0,
                          at.mouth.y + 12.0, 22.0});
        eyesW = std::max(14.0, headW - 2.0 * at.eyes.x);
        eyesH = 10;
        mouthW = std::max(8.0, headW - 2.0 * at.mouth.x);
        mouthH = 8;
        shoulderY = at.body.y + 6;
        // A negative offset means a picture centred on the anchor with room for both hands;
        // otherwise it starts at the anchor or to its right and has a fixed width.
        handsW = at.hands.x < 0 ? -2.0 * at.hands.x : 26.0;
        handsH = std::max(20.0, shoulderY - at.hands.y + 10);
    }
    std::string name(const std::string& part) const {
        return "visitor" + std::to_string(type) + "_" + std::to_string(level) + "_" + part;
    }
};

// Neighbouring types get different tones: types 1, 2, 3 and 4 take entries 3, 2, 1 and 0, and type
// 5 starts again at 3.
Colour skin(int type) {
    static constexpr std::array<std::uint32_t, 4> kSkins = {0xF6D2B0, 0xE0AC7E, 0xC68642, 0x8D5524};
    return Colour::hex(kSkins[static_cast<std::size_t>((type * 3) % 4)]);
}

void body(cairo_t* cr, const Figure& f) {
    const double w = f.bodyW * kDraw;
    const double h = f.bodyH * kDraw;
    const Colour colour = VisitorLook::colour(f.type);
    // The chest has no legs, clothes or motif, so it returns early. Its level shows in the wood,
    // from shade 0.95 at level 1 to 1.15 at level 5, in gilt bands from level 3 and in a gem at
    // level 5.
    if (f.type == kChest) {
        const Colour wood = Colour::hex(0xA0673A).shade(0.9 + 0.05 * f.level);
        shapes::roundedRect(cr, 3, 3, w - 6, h - 6, 6);
        shapes::fillOutlined(cr, wood, INK, 3);
        for (const double x : {w * 0.2, w * 0.8}) {
            cairo_rectangle(cr, x - 4, 3, 8, h - 6);
            shapes::fillOutlined(cr, f.level >= 3 ? GILT : Colour::hex(0x9AA3AD), INK, 2);
        }
        if (f.level >= 5) {
            shapes::polygon(cr, w / 2, h * 0.55, h * 0.18, 6);
            shapes::fillOutlined(cr, Colour::hex(0x4FC3FF), INK, 2);
        }
        return;
    }
    // Legs sit on the seat; the torso in the type's colour above them, no wider than a
    // figure of its height, centred on the anchor.
    const double torso = std::min(w * 0.9, h * 1.3 + 20);
    // The torso width is worked out again in hands at screen scale, where the 20 becomes 10. A
    // body of 80 by 30 gives 98 pixels here and 49 there; changing one formula alone would pull
    // the arms off the shoulders.
    const double left = (w - torso) / 2;
    const double legs = h * 0.28;
    cairo_rectangle(cr, left + torso * 0.14, h - legs - 2, torso * 0.26, legs);
    cairo_rectangle(cr, left + torso * 0.6, h - legs - 2, torso * 0.26, legs);
    shapes::fillOutlined(cr, Colour::hex(0x3E4A61), INK, 2.5);
    // Drawn after the legs and reaching 3 pixels below their top edge, so the torso hides where
    // they begin.
    shapes::roundedRect(cr, left + 3, 3, torso - 6, h - legs - 2, torso * 0.2);
    shapes::fillOutlined(cr, colour, INK, 3);
    if (f.level >= 2) { // a collar
        cairo_move_to(cr, w / 2 - torso * 0.14, 4);
        cairo_line_to(cr, w * 0.5, h * 0.2);
        cairo_line_to(cr, w / 2 + torso * 0.14, 4);
        shapes::stroke(cr, Colour::hex(0xFFFFFF), 4);
    }
    if (f.level >= 4) { // a sash
        cairo_move_to(cr, left + torso * 0.15, h * 0.12);
        cairo_line_to(cr, left + torso * 0.85, h * 0.62);
        shapes::stroke(cr, GILT, torso * 0.07);
    }
    // Comes after the collar and sash so that they cannot cover it. The smaller of torso and
    // height sets the radius, which keeps the motif inside a flat or narrow body.
    VisitorLook::drawMotif(cr, f.type, w / 2, h * 0.42, std::min(torso, h) * 0.16);
    if (f.level >= 5) { // gold trim along the hem
        cairo_rectangle(cr, left + torso * 0.1, h - legs - 8, torso * 0.8, 5);
        shapes::fill(cr, GILT);
    }
}

void head(cairo_t* cr, const Figure& f) {
    const double w = f.headW * kDraw;
    const double h = f.headH * kDraw;
    if (f.type == kChest) { // the lid
        cairo_move_to(cr, 3, h - 3);
        cairo_line_to(cr, 3, h * 0.45);
        cairo_curve_to(cr, 3, 3, w - 3, 3, w - 3, h * 0.45);
        cairo_line_to(cr, w - 3, h - 3);
        cairo_close_path(cr);
        shapes::fillOutlined(cr, Colour::hex(0xB07845), INK, 3);
        // The rim turns gilt at level 3, the same level as the bands in body, so lid and box
        // match.
        cairo_rectangle(cr, 3, h - 12, w - 6, 8);
        shapes::fill(cr, f.level >= 3 ? GILT : Colour::hex(0x9AA3AD));
        return;
    }
    const Colour face = skin(f.type);
    shapes::ellipse(cr, w / 2, h / 2, w / 2 - 3, h / 2 - 3);
    shapes::fillOutlined(cr, face, INK, 3);
    // Hair in the type's colour, fuller with the level.
    cairo_save(cr);
    // The head's outline becomes the clip, which gives the plain rectangle below a rounded top.
    // The clip has to be dropped again before the ears, as they reach outside the outline.
    shapes::ellipse(cr, w / 2, h / 2, w / 2 - 3, h / 2 - 3);
    cairo_clip(cr);
    // The hair covers the top 10% of the head at level 1 and 18% at level 5.
    cairo_rectangle(cr, 0, 0, w, h * (0.08 + 0.02 * f.level));
    shapes::fill(cr, VisitorLook::colour(f.type).shade(0.6));
    cairo_restore(cr);
    if (f.level >= 3) { // ears
        for (const double x : {4.0, w - 4.0}) {
            shapes::ellipse(cr, x, h * 0.55, 5, 8);
            shapes::fillOutlined(cr, face, INK, 2);
        }
    }
}

void eyes(std::vector<ArtPicture>& out, const Figure& f) {
    const double w = f.eyesW * kDraw;
    const double h = f.eyesH * kDraw;
    const bool chest = f.type == kChest;
    addClip(out, f.name("eyes"), 3, static_cast<int>(w), static_cast<int>(h),
            [w, h, chest](cairo_t* cr, double, int frame) {
                for (const double cx : {w * 0.3, w * 0.7}) {
                    // Frame 1 is the middle one of three, with open eyes before and after it, so
                    // playing the clip through gives a blink.
                    if (frame == 1) { // closed
                        cairo_move_to(cr, cx - h * 0.35, h / 2);
                        cairo_line_to(cr, cx + h * 0.35, h / 2);
                        shapes::stroke(cr, INK, 2.5);
                        continue;
                    }
                    shapes::ellipse(cr, cx, h / 2, h * 0.38, h * 0.42);
                    shapes::fillOutlined(cr, chest ? Colour::hex(0xFFE36E) : Colour::hex(0xFFFFFF),
                                         INK, 2);
                    shapes::ellipse(cr, cx, h * 0.55, h * 0.18, h * 0.2);
                    shapes::fill(cr, INK);
                }
            });
}

void mouth(std::vector<ArtPicture>& out, const Figure& f) {
    const double w = f.mouthW * kDraw;
    const double h = f.mouthH * kDraw;
    addClip(out, f.name("mouth"), 2, static_cast<int>(w), static_cast<int>(h),
            [w, h](cairo_t* cr, double, int frame) {
                // The height is 16 pixels, so the half width stops growing at 19.2, once the
                // picture is 64 wide. A broad head does not get a stretched mouth.
                const double half = std::min(w * 0.3, h * 1.2);
                if (frame == 0) { // cheering
                    shapes::ellipse(cr, w / 2, h / 2, half * 0.7, h * 0.4);
                    shapes::fillOutlined(cr, Colour::hex(0x8E2B2B), INK, 2);
                    return;
                }
                // With y growing downwards, the control points lie below the ends and the line
                // bends into a smile.
                cairo_move_to(cr, w / 2 - half, h * 0.35);
                cairo_curve_to(cr, w / 2 - half / 2, h * 0.9, w / 2 + half / 2, h * 0.9,
                               w / 2 + half, h * 0.35);
                shapes::stroke(cr, INK, 2.5);
            });
}

void hands(std::vector<ArtPicture>& out, const Figure& f) {
    const double w = f.handsW * kDraw;
    const double h = f.handsH * kDraw;
    // The shoulders in the hands picture's pixels; an arm is drawn only from a shoulder inside it.
    const double torso = std::min(f.bodyW * 0.9, f.bodyH * 1.3 + 10);
    const double shoulderHalf = torso * 0.42;
    const double sy = (f.shoulderY - f.at.hands.y) * kDraw;
    std::vector<std::pair<double, double>> arms; // shoulder x, hand x
    for (const double side : {-1.0, 1.0}) {
        // Moves the shoulder from the container into this picture. With the hands at x 5 and
        // shoulders 20 either side, the left one lands at -50 and is dropped, while the right one
        // lands at 30 of 52 and gets an arm.
        const double sx = (side * shoulderHalf - f.at.hands.x) * kDraw;
        const double hx = side < 0 ? 10.0 : w - 10.0;
        if (sx >= 0 && sx <= w) {
            arms.emplace_back(sx, hx);
        }
    }
    // With neither shoulder inside the picture, one upright arm in the middle keeps the clip from
    // being empty.
    if (arms.empty()) {
        arms.emplace_back(w / 2, w / 2);
    }
    const Colour sleeve = VisitorLook::colour(f.type).shade(0.85);
    const Colour hand = skin(f.type);
    addClip(out, f.name("hands"), 2, static_cast<int>(w), static_cast<int>(h),
            [arms, sy, h, sleeve, hand](cairo_t* cr, double, int frame) {
                const double handY = frame == 0 ? 10 : std::min(h - 10, 22.0); // raised, then rest
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                for (const auto& [sx, hx] : arms) {
                    // The same line is drawn twice, 11 wide in ink and then 7 wide in the sleeve
                    // colour, which leaves an edge of 2 pixels on each side.
                    cairo_move_to(cr, sx, std::min(sy, h - 4));
                    cairo_line_to(cr, hx, handY);
                    shapes::stroke(cr, INK, 11);
                    cairo_move_to(cr, sx, std::min(sy, h - 4));
                    cairo_line_to(cr, hx, handY);
                    shapes::stroke(cr, sleeve, 7);
                    shapes::ellipse(cr, hx, handY, 8, 8);
                    shapes::fillOutlined(cr, hand, INK, 2);
                }
            });
}

} // namespace

void addVisitorPictures(std::vector<ArtPicture>& out) {
    for (int type = 1; type <= VisitorLayout::TYPES; ++type) {
        const VisitorLayout::Kind& kind = VisitorLayout::KindOf(type);
        for (int level = 1; level <= VisitorLayout::LEVELS; ++level) {
            const Figure f(type, level);
            // The drawing function refers to f, which lives for one pass of this loop, so it must
            // not be kept and run later. The clips capture copies of their values instead.
            addPicture(out, f.name("body_fx0000"), static_cast<int>(f.bodyW * kDraw),
                       static_cast<int>(f.bodyH * kDraw), [&f](cairo_t* cr) { body(cr, f); });
            addPicture(out, f.name("head_fx0000"), static_cast<int>(f.headW * kDraw),
                       static_cast<int>(f.headH * kDraw), [&f](cairo_t* cr) { head(cr, f); });
            eyes(out, f);
            // Kinds without a mouth or hands get no clip for them.
            if (kind.mouth) {
                mouth(out, f);
            }
            if (kind.hands) {
                hands(out, f);
            }
        }
    }
}

} // namespace content
