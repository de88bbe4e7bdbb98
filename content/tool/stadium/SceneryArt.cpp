#include "draw/Clip.h"
#include "draw/FixedRandom.h"
#include "draw/Shapes.h"
#include "stadium/StadiumArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace content {
namespace {

// Where the game places each level's pictures, and the seat grid they stand behind (the
// field's pixels): background top, ground top, stand-front x, grid x, y, columns.
struct LevelPlace {
    double backgroundY;
    double groundY;
    double frontX;
    double gridX;
    double gridY;
    int columns;
};
constexpr std::array<LevelPlace, 5> kLevels = {{
    {-95, 430, 284, 350, 300, 5},
    {-127, 430, 300, 300, 250, 8},
    {-127, 430, 200, 200, 200, 11},
    {-110, 430, 200, 200, 150, 13},
    {-130, 435, 200, 200, 100, 15},
}};
constexpr double kArenaBackgroundY = -140;
constexpr double kArenaGroundY = 415;
constexpr double kGridBottom = 400;
constexpr int kWidth = 960;
constexpr int kCell = 50;

const Colour INK = Colour::hex(0x3A2E26);

// The right edge of a level's stand: its grid's, but the level-1 front stands centred on it.
double standRight(const LevelPlace& p) {
    const double gridRight = p.gridX + kCell * p.columns;
    return p.frontX < p.gridX ? p.gridX + gridRight - p.frontX : gridRight;
}

// The terrace colour by level: wood for the first stand, then stone growing paler and grander.
Colour terraceColour(int level) {
    static constexpr std::array<std::uint32_t, 5> kTerrace = {0xB08457, 0x9E9A93, 0xA7A39C,
                                                              0xB3B0AA, 0xC2BFB8};
    return Colour::hex(kTerrace[static_cast<std::size_t>(level - 1)]);
}

// A floodlight mast standing on the stand's side, its lamp head at (x, top).
void floodlight(cairo_t* cr, double x, double top, double foot) {
    cairo_rectangle(cr, x - 4, top, 8, foot - top);
    shapes::fillOutlined(cr, Colour::hex(0x8E8E8E), INK, 1.5);
    shapes::roundedRect(cr, x - 22, top - 18, 44, 22, 4);
    shapes::fillOutlined(cr, Colour::hex(0x5E6670), INK, 1.5);
    for (int i = 0; i < 3; ++i) {
        shapes::ellipse(cr, x - 13 + 13 * i, top - 7, 5, 5);
        shapes::fill(cr, Colour::hex(0xFFF6B0));
    }
}

void flag(cairo_t* cr, double x, double top, const Colour& colour) {
    cairo_rectangle(cr, x - 1.5, top, 3, 40);
    shapes::fill(cr, INK);
    cairo_move_to(cr, x + 1.5, top);
    cairo_line_to(cr, x + 30, top + 8);
    cairo_line_to(cr, x + 1.5, top + 16);
    cairo_close_path(cr);
    shapes::fillOutlined(cr, colour, INK, 1.2);
}

// The stand: terraces over the seat grid, one step a row, side walls; grander by level.
void stand(cairo_t* cr, int level, const LevelPlace& p, double offsetY) {
    const double left = std::min(p.frontX, p.gridX) - 20;
    const double right = standRight(p) + 20;
    const double top = p.gridY - 25 - offsetY;
    const double bottom = kGridBottom + 30 - offsetY;
    const Colour terrace = terraceColour(level);
    if (level >= 4) {
        // A roof over the upper terraces on two pillars.
        cairo_rectangle(cr, left - 10, top - 40, right - left + 20, 18);
        shapes::fillOutlined(cr, Colour::hex(0x6D7B8D), INK, 2);
        for (const double x : {left + 5, right - 13}) {
            cairo_rectangle(cr, x, top - 22, 8, 30);
            shapes::fillOutlined(cr, Colour::hex(0x7D8A99), INK, 1.5);
        }
    }
    cairo_rectangle(cr, left, top, right - left, bottom - top);
    shapes::fillGradient(cr, terrace.shade(1.1), terrace.shade(0.85), top, bottom, INK, 2);
    // One step per grid row; the steps run across the whole stand.
    for (double y = p.gridY - offsetY; y < kGridBottom - offsetY + 1; y += kCell) {
        cairo_rectangle(cr, left, y - 4, right - left, 4);
        shapes::fill(cr, terrace.shade(0.7));
    }
    // Aisles between blocks of columns.
    for (double x = p.gridX; x <= p.gridX + kCell * p.columns + 1; x += 5 * kCell) {
        cairo_rectangle(cr, x - 1, top, 2, bottom - top);
        shapes::fill(cr, terrace.shade(0.78));
    }
    if (level >= 3) {
        floodlight(cr, left - 20, top - 90, bottom);
        floodlight(cr, right + 20, top - 90, bottom);
    }
    if (level >= 5) {
        static constexpr std::array<std::uint32_t, 4> kFlags = {0xE53935, 0xFFB300, 0x8E24AA,
                                                                0x1E88E5};
        for (std::size_t i = 0; i < kFlags.size(); ++i) {
            const double x = left + (right - left) * (static_cast<double>(i) + 0.5) / 4;
            flag(cr, x, top - 88, Colour::hex(kFlags[i]));
        }
    }
}

void background(std::vector<ArtPicture>& out, int level) {
    const LevelPlace& p = kLevels[static_cast<std::size_t>(level - 1)];
    const int h = static_cast<int>(p.groundY + 15 - p.backgroundY);
    addPicture(out, "bg_" + std::to_string(level) + "0000", kWidth, h, [level, &p](cairo_t* cr) {
        // The sky stays clear: the plain sky behind the field shows through, and
        // the atlas keeps only the stand.
        stand(cr, level, p, p.backgroundY);
    });
}

// The arena of online battles: an open-air bowl of dark stands full of spectators' dots.
void arenaBackground(std::vector<ArtPicture>& out) {
    constexpr int h = static_cast<int>(kArenaGroundY + 15 - kArenaBackgroundY);
    addPicture(out, "bg_arena0000", kWidth, h, [](cairo_t* cr) {
        // An open-air bowl: a dark wall under the sky, then the rows of spectators.
        cairo_rectangle(cr, 0, 250, kWidth, h - 250);
        shapes::fillGradient(cr, Colour::hex(0x27304A), Colour::hex(0x55607F), 250, h, Colour{}, 0);
        FixedRandom random(77);
        for (int row = 0; row < 10; ++row) {
            const double y = 262 + row * 32;
            cairo_rectangle(cr, 0, y, kWidth, 30);
            shapes::fill(cr, Colour::hex(0x6B3A3A).shade(0.8 + row * 0.03));
            for (double x = 8; x < kWidth; x += 16) {
                shapes::ellipse(cr, x + random.range(-3, 3), y + 12, 5, 6);
                shapes::fill(cr, Colour::hex(0xF2C9A0).shade(random.range(0.6, 1.1)));
            }
        }
        for (const double x : {90.0, 870.0}) {
            floodlight(cr, x, 200, 262);
        }
    });
}

// The stand's front wall: from y 400 down behind the ground, drawn for half scale.
void standFront(std::vector<ArtPicture>& out, int level) {
    const LevelPlace& p = kLevels[static_cast<std::size_t>(level - 1)];
    const double width = standRight(p) - p.frontX;
    const int w = static_cast<int>(2 * width);
    // Half scale: 35 px on screen, from y 400 to behind the ground's top edge.
    constexpr int h = 70;
    addPicture(out, "City" + std::to_string(level) + "0000", w, h, [level, w](cairo_t* cr) {
        const Colour wall = terraceColour(level).shade(0.8);
        cairo_rectangle(cr, 0, 0, w, h);
        shapes::fillOutlined(cr, wall, INK, 4);
        // A railing along the top and boards in the visitor colours.
        cairo_rectangle(cr, 0, 0, w, 10);
        shapes::fill(cr, Colour::hex(0xF5F5F5));
        const int boards = std::max(1, w / 160);
        static constexpr std::array<std::uint32_t, 4> kBoards = {0xE53935, 0x1E88E5, 0x43A047,
                                                                 0xFFB300};
        for (int i = 0; i < boards; ++i) {
            const double bx = 10 + i * (w - 20.0) / boards;
            shapes::roundedRect(cr, bx + 6, 16, (w - 20.0) / boards - 12, 36, 6);
            shapes::fillOutlined(cr, Colour::hex(kBoards[static_cast<std::size_t>(i % 4)]), INK, 2);
        }
    });
}

void ground(std::vector<ArtPicture>& out, const std::string& name, int h, const Colour& top,
            const Colour& soil, int lines) {
    addPicture(out, name, kWidth, h, [h, top, soil, lines](cairo_t* cr) {
        cairo_rectangle(cr, 0, 0, kWidth, h);
        shapes::fill(cr, soil);
        // The grass in one colour, as far down as the ground body's top face and a bit more.
        cairo_rectangle(cr, 0, 0, kWidth, 26);
        shapes::fill(cr, top);
        cairo_rectangle(cr, 0, 24, kWidth, 3);
        shapes::fill(cr, top.shade(0.75));
        // Mowing stripes or track lines by level, across the soil.
        for (int i = 0; i < lines; ++i) {
            cairo_rectangle(cr, 0, 34 + i * 12, kWidth, 3);
            shapes::fill(cr, Colour{1, 1, 1, 0.55});
        }
    });
}

void tiles(std::vector<ArtPicture>& out) {
    static constexpr std::array<std::uint32_t, 3> kShades = {0x9C958C, 0x8F887F, 0xA59E95};
    for (int k = 1; k <= 3; ++k) {
        const Colour stone = Colour::hex(kShades[static_cast<std::size_t>(k - 1)]);
        addPicture(out, "bg_tile" + std::to_string(k) + "0000", kCell, kCell,
                   [stone, k](cairo_t* cr) {
                       cairo_rectangle(cr, 0, 0, kCell, kCell);
                       shapes::fill(cr, stone);
                       // Two courses of blocks, the seams offset by the variant.
                       cairo_rectangle(cr, 0, 24, kCell, 2);
                       const double seam = 10.0 + 8 * k;
                       cairo_rectangle(cr, seam, 0, 2, 24);
                       cairo_rectangle(cr, std::fmod(seam + 25, kCell), 26, 2, 24);
                       shapes::fill(cr, stone.shade(0.75));
                       cairo_rectangle(cr, 0, 0, kCell, 3);
                       shapes::fill(cr, stone.shade(1.15));
                   });
    }
}

} // namespace

void addSceneryPictures(std::vector<ArtPicture>& out) {
    for (int level = 1; level <= 5; ++level) {
        background(out, level);
        standFront(out, level);
    }
    arenaBackground(out);
    static constexpr std::array<std::uint32_t, 5> kGrass = {0x5DAE4A, 0x58A845, 0x53A341, 0x4F9E3C,
                                                            0x4A9938};
    for (int level = 1; level <= 5; ++level) {
        const LevelPlace& p = kLevels[static_cast<std::size_t>(level - 1)];
        ground(out, "ground_" + std::to_string(level) + "0000", static_cast<int>(545 - p.groundY),
               Colour::hex(kGrass[static_cast<std::size_t>(level - 1)]), Colour::hex(0x8A5A33),
               level - 1);
    }
    ground(out, "ground_arena0000", static_cast<int>(545 - kArenaGroundY), Colour::hex(0xD9A55B),
           Colour::hex(0xB9844A), 2);
    tiles(out);
}

std::vector<ArtPicture> makeStadiumPictures() {
    std::vector<ArtPicture> out;
    addSceneryPictures(out);
    addSeatPictures(out);
    addVisitorPictures(out);
    addBuildingPictures(out);
    return out;
}

} // namespace content
