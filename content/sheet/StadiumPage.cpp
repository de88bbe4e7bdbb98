/*
 * Draws the stadium page: six small fields on top, then the filler tiles, then the seats.
 * stadiumPage walks the rows and hands each field to look() and each seat to seat(), which add
 * pictures to the page in back-to-front order. Picture names are put together by typed(), so a
 * kind or type number in the code selects the artwork directly.
 */
#include "StadiumPage.h"

#include <string>

namespace sheet {
namespace {

// Turns field coordinates into page coordinates. Positions and picture scales both use it, so the
// small fields keep their proportions.
constexpr float kMock = 0.5f;

struct Look {
    const char* title;
    const char* building;
    float buildingX;
    float buildingY;
    const char* background;
    float backgroundY;
    const char* ground;
    float groundY;
};

// The looks as the stadium places them on the field.
const Look LOOKS[] = {
    {"level 1", "City10000", 284, 400, "bg_10000", -95, "ground_10000", 430},
    {"level 2", "City20000", 300, 400, "bg_20000", -127, "ground_20000", 430},
    {"level 3", "City30000", 200, 400, "bg_30000", -127, "ground_30000", 430},
    {"level 4", "City40000", 200, 400, "bg_40000", -110, "ground_40000", 430},
    {"level 5", "City50000", 200, 400, "bg_50000", -130, "ground_50000", 435},
    {"arena", "City50000", 200, -400, "bg_arena0000", -140, "ground_arena0000", 415},
};

// The number is followed by the frame suffix, so typed("seat_", 2) gives "seat_20000", which is
// seat 2 at frame 0000.
std::string typed(const std::string& prefix, int type) {
    return prefix + std::to_string(type) + "0000";
}

// One field of 960 x 540 at half size, its top-left corner at (x, y).
void look(SheetPage& page, const Look& l, float x, float y) {
    page.quad(x, y, 960 * kMock, 540 * kMock, 0xBFE6FF);
    page.picture(l.background, x, y + l.backgroundY * kMock, kMock, 0, 0);
    if (l.buildingY >= 0) { // the arena moves the stand front out of view
        // The stand front is drawn at a quarter of its picture size, while background and ground
        // use half.
        page.picture(l.building, x + l.buildingX * kMock, y + l.buildingY * kMock, kMock * 0.5f, 0,
                     0);
    }
    page.picture(l.ground, x, y + l.groundY * kMock, kMock, 0, 0);
    // The title comes last because the background can reach above the field, into the strip where
    // the title stands.
    page.label(l.title, x + 240, y - 30, 300, 22);
}

// A seat of `kind` with the decorations of `type`, placed as the seat places them.
void seat(SheetPage& page, int kind, int type, float x, float y) {
    switch (kind) {
    case 3:
        page.picture("seat_30000", x, y, 0.5f, 0, 0);
        page.picture(typed("seat_3_color_element_", type), x + 18, y + 72, 0.5f, 0, 0);
        break;
    case 4:
        page.picture(typed("seat_4_bg_", type), x + 4, y + 4, 1, 0, 0);
        page.picture("seat_40000", x, y, 0.5f, 0, 0);
        page.picture("seat_4_seat_10000", x + 20, y + 45, 1, 0, 0);
        page.picture(typed("seat_4_decor_", type), x + 25, y + 103, 1, 0, 0);
        break;
    case 5:
        page.picture(typed("seat_5_bg_", type), x, y + 5, 1, 0, 0);
        page.picture("seat_50000", x, y, 0.5f, 0, 0);
        page.picture("seat_5_seat_10000", x + 38, y + 52, 1, 0, 0);
        page.picture(typed("seat_5_decor_", type), x + 24, y + 142, 1, 0, 0);
        break;
    default:
        page.picture(typed("seat_", kind), x, y, 0.5f, 0, 0);
        break;
    }
}

} // namespace

std::unique_ptr<SheetPage> stadiumPage(const SheetContent& c) {
    auto page = std::make_unique<SheetPage>(c, "Stadium", 1470, 1400);
    for (int i = 0; i < 6; ++i) {
        // Three fields of 480 with gaps of 10 fill the width of 1470. Rows are 330 apart for
        // fields 270 high, which leaves 60 for the next row's title.
        look(*page, LOOKS[i], 10 + 490.0f * static_cast<float>(i % 3),
             100 + 330.0f * static_cast<float>(i / 3));
    }
    float y = 760;
    page->label("filler tiles 1-3, seats of kinds 1 and 2", 10, y, 600, 20, 0x1B2A3A, false);
    for (int k = 1; k <= 3; ++k) {
        page->picture(typed("bg_tile", k), 10 + 60.0f * static_cast<float>(k - 1), y + 30, 1, 0, 0);
    }
    seat(*page, 1, 1, 220, y + 30);
    seat(*page, 2, 1, 290, y + 30);
    y += 100;
    page->label("kinds 3, 4 and 5 with the decorations of visitor types 1 to 8", 10, y, 900, 20,
                0x1B2A3A, false);
    y += 30;
    // Eight columns of 180 end at 1450, inside the page. The row offsets 30, 140 and 300 leave
    // room for the height of each seat kind.
    for (int type = 1; type <= 8; ++type) {
        const float x = 10 + 180.0f * static_cast<float>(type - 1);
        page->label("type " + std::to_string(type), x + 75, y, 150, 18);
        seat(*page, 3, type, x, y + 30);
        seat(*page, 4, type, x, y + 140);
        seat(*page, 5, type, x, y + 300);
    }
    return page;
}

} // namespace sheet
