/*
 * Builds the pages of a contact sheet as scenes of pictures, skeleton rigs and labels at
 * hand-computed coordinates. makeSheetPages calls one builder per page and returns the pages with
 * the file names they are saved under. The builders take everything they draw from the
 * SheetContent passed in and share no changing state; the character and pet tables are constant
 * and feed the rig pages and the menu picture page. Nothing is rendered here. The font library has
 * to be set before the builders run, because the mock round measures its numbers to place the HUD
 * around them.
 */
#include "SheetPages.h"

#include "BannerPage.h"
#include "StadiumPage.h"
#include "VisitorsPage.h"

#include "platform/display/TextField.h"

#include <cmath>
#include <numbers>

namespace sheet {
namespace {

// The skeleton name is also the stem of other names: "horse" leads to "horse_arrow" and to
// "horse_static0000". The text key is kept apart because the two can differ, as with "admiral" and
// "donmare".
struct Character {
    const char* skeleton;
    const char* textKey;
};

// By skin id, 0 to 30.
const Character CHARACTERS[] = {
    {"random_char", "random_char"},
    {"horse", "horse"},
    {"hellthing", "hellthing"},
    {"animekawaii", "animekawaii"},
    {"bear", "bear"},
    {"admiral", "donmare"},
    {"doctor", "doctor"},
    {"dementor", "dementor"},
    {"zombie", "zombie"},
    {"witch", "witch"},
    {"skyrim", "skyrim"},
    {"traxes", "traxes"},
    {"centaur", "centaur"},
    {"zayats", "zayats"},
    {"dragon", "dragon"},
    {"neondartalec", "neondartalec"},
    {"red", "red"},
    {"robot", "robot"},
    {"arlekino", "arlekino"},
    {"goblins", "goblins"},
    {"samurai", "samurai"},
    {"sirena", "sirena"},
    {"mononoke", "mononoke"},
    {"driada", "driada"},
    {"pingvin", "pingvin"},
    {"engineer", "engineer"},
    {"egipet", "egipet"},
    {"vikinggirl", "vikinggirl"},
    {"knight", "knight"},
    {"pirate", "pirate"},
    {"archer", "archer"},
};

// The idle animation is stored per pet because the rigs do not agree on its name: "daemon" uses
// "idle", the others in the table use "look_up".
struct Pet {
    const char* skeleton;
    const char* textKey;
    const char* idle;
};

// By skin id, 0 to 10.
const Pet PETS[] = {
    {"no_pet", "no_pet", "look_up"},       {"random_pet", "random_pet", "look_up"},
    {"dog", "pet_dog", "look_up"},         {"cat", "pet_cat", "look_up"},
    {"pig", "pet_pig", "look_up"},         {"ulitka", "pet_snail", "look_up"},
    {"ghost", "pet_ghost", "look_up"},     {"daemon", "pet_daemon", "idle"},
    {"night_pet", "pet_night", "look_up"}, {"pony", "pet_pony", "look_up"},
    {"monstr", "pet_monstr", "look_up"},
};

// The framed cell of a rig on a page, with the ground line its feet stand on.
void rigCellFrame(SheetPage& page, float x, float y, float w, float h) {
    // The inset of 3 on every side leaves a gap of 6 between neighbouring cells.
    page.quad(x + 3, y + 3, w - 6, h - 6, 0xF4F7FA);
    // The callers place their rigs at y + CELL_H - 66, so this 66 and theirs must change together
    // or the feet leave the line.
    page.quad(x + 3, y + h - 66, w - 6, 2, 0x9AA8B5);
}

// A rig cell's two labels under the ground line: its id and name, then its skeleton name.
void rigCellLabels(SheetPage& page, float x, float y, float w, float h, const std::string& title,
                   const std::string& skeleton) {
    // Both labels have to fit in the 66 units below the ground line, so they sit at 60 and 30
    // above the cell's bottom edge. The 12 taken off the width keeps long names away from the
    // frame.
    page.label(title, x + w / 2, y + h - 60, w - 12, 22);
    page.label(skeleton, x + w / 2, y + h - 30, w - 12, 15, 0x5A6B7A);
}

// Lays the characters out row by row, with the id giving the cell: id 10 is column 10 % 8 = 2 and
// row 10 / 8 = 1, so its corner is at x 480, y 320.
std::unique_ptr<SheetPage> charactersPage(const SheetContent& c) {
    constexpr int COLS = 8;
    constexpr float CELL_W = 240;
    constexpr float CELL_H = 270;
    // The size is fixed by hand: 31 characters in 8 columns need 4 rows, and 50 more units on top
    // hold the title, which gives 1920 x 1130.
    auto page = std::make_unique<SheetPage>(
        c, "Characters in their idle pose, with their arrow (scale 1.5)",
        static_cast<int>(COLS * CELL_W), static_cast<int>(4 * CELL_H + 50));
    // The bound 31 repeats the length of CHARACTERS. A new entry needs this number raised, and a
    // 33rd character also needs a fifth row in the page height.
    for (int id = 0; id < 31; ++id) {
        const Character& ch = CHARACTERS[id];
        const float x = static_cast<float>(id % COLS) * CELL_W;
        const float y = 50 + static_cast<float>(id / COLS) * CELL_H;
        rigCellFrame(*page, x, y, CELL_W, CELL_H);
        page->skeleton(1, ch.skeleton, "idle", x + CELL_W * 0.4f, y + CELL_H - 66, 1.5f);
        // The arrow is a skeleton of its own, named after the character's, and hangs near the top
        // of the cell, 24 below its edge. The title's scale of 1.5 applies to the character; the
        // arrow is at 1.
        page->skeleton(1, std::string(ch.skeleton) + "_arrow", "", x + CELL_W * 0.5f, y + 24, 1.0f);
        rigCellLabels(*page, x, y, CELL_W, CELL_H,
                      std::to_string(id) + "  " + c.english(ch.textKey), ch.skeleton);
    }
    return page;
}

// Uses the same cell scheme as the characters: 11 pets in 6 columns take 2 rows, so the page is
// 1440 x 510. The bound 11 and the row count both follow the length of PETS.
std::unique_ptr<SheetPage> petsPage(const SheetContent& c) {
    constexpr int COLS = 6;
    constexpr float CELL_W = 240;
    constexpr float CELL_H = 230;
    auto page = std::make_unique<SheetPage>(c, "Pets in their idle pose (scale 1.5)",
                                            static_cast<int>(COLS * CELL_W),
                                            static_cast<int>(2 * CELL_H + 50));
    for (int id = 0; id < 11; ++id) {
        const Pet& p = PETS[id];
        const float x = static_cast<float>(id % COLS) * CELL_W;
        const float y = 50 + static_cast<float>(id / COLS) * CELL_H;
        rigCellFrame(*page, x, y, CELL_W, CELL_H);
        // The animation comes from the table, since a fixed name would not suit every pet.
        page->skeleton(1, p.skeleton, p.idle, x + CELL_W / 2, y + CELL_H - 66, 1.5f);
        rigCellLabels(*page, x, y, CELL_W, CELL_H, std::to_string(id) + "  " + c.english(p.textKey),
                      p.skeleton);
    }
    return page;
}

// Shows characters and pets in one run: 31 + 11 = 42 names in 6 columns fill exactly 7 rows. One
// more entry in either table starts an eighth row and needs a higher page.
std::unique_ptr<SheetPage> menuPicturesPage(const SheetContent& c) {
    constexpr int COLS = 6;
    constexpr float CELL_W = 300;
    constexpr float CELL_H = 190;
    auto page = std::make_unique<SheetPage>(
        c, "Menu pictures: \"<skeleton>_static\" frame 0 (locked) and frame 1 (opened), half scale",
        static_cast<int>(COLS * CELL_W), static_cast<int>(7 * CELL_H + 50));
    std::vector<std::string> names;
    for (const Character& ch : CHARACTERS) {
        names.emplace_back(ch.skeleton);
    }
    for (const Pet& p : PETS) {
        names.emplace_back(p.skeleton);
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        const float x = static_cast<float>(i % COLS) * CELL_W;
        const float y = 50 + static_cast<float>(i / COLS) * CELL_H;
        page->quad(x + 3, y + 3, CELL_W - 6, CELL_H - 6, 0xF4F7FA);
        for (int frame = 0; frame < 2; ++frame) {
            // Picture names end in a four-digit frame number, so "bear" gives "bear_static0000"
            // for the locked state and "bear_static0001" for the opened one.
            const std::string name = names[i] + "_static000" + std::to_string(frame);
            const platform::PicturePtr pic = c.picture(name);
            // Half scale is the upper limit; a picture whose longer side is over 280 shrinks
            // further so that this side is drawn 140 long. A 400 x 200 picture gets 140 / 400 =
            // 0.35, a 200 x 200 one stays at 0.5. When the lookup finds nothing there is no size
            // to measure, and 0.5 is passed on.
            const float scale =
                pic ? std::min(0.5f,
                               140.0f / static_cast<float>(std::max(pic->width(), pic->height())))
                    : 0.5f;
            // The two frames share the cell at 27 % and 73 % of its width, that is 81 and 219
            // units from its left edge. The 30 taken off the height keeps them above the label.
            page->picture(name, x + CELL_W * (0.27f + 0.46f * static_cast<float>(frame)),
                          y + (CELL_H - 30) / 2, scale);
        }
        page->label(names[i], x + CELL_W / 2, y + CELL_H - 32, CELL_W - 12, 16);
    }
    return page;
}

// Places the rigs by hand instead of in a grid. The first argument of skeleton() is the factory
// number that the page title lists beside the names, so a rig moved to another factory needs both
// changed.
std::unique_ptr<SheetPage> otherSkeletonsPage(const SheetContent& c) {
    auto page = std::make_unique<SheetPage>(
        c,
        "Other skeletons: hint hand and kek (factory 1, scale 1), gift machine, present, "
        "banner poles (factory 2, scale 0.5), tutorial (factory 3, scale 0.5)",
        1900, 900);
    page->skeleton(1, "tutor_mini", "", 120, 200, 1);
    page->label("tutor_mini", 120, 300, 200, 16);
    page->skeleton(1, "pony_kek", "", 330, 200, 1, 0.2f);
    page->label("pony_kek", 330, 300, 200, 16);
    page->skeleton(2, "giftmachine", "", 460, 60, 0.5f);
    page->label("giftmachine", 700, 330, 200, 16);
    page->skeleton(2, "present_anim", "", 960, 60, 0.5f);
    page->label("present_anim", 1200, 330, 200, 16);
    // Seven poles stand 150 apart, from x 60 to x 960, which leaves the right part of the row for
    // "tutor1" at 1120.
    for (int i = 1; i <= 7; ++i) {
        const float x = 60 + static_cast<float>(i - 1) * 150;
        page->skeleton(2, "stolb" + std::to_string(i), "", x, 420, 0.5f);
        page->label("stolb" + std::to_string(i), x + 70, 860, 140, 16);
    }
    page->skeleton(3, "tutor1", "", 1120, 420, 0.5f, 1.0f);
    page->label("tutor1", 1500, 860, 200, 16);
    return page;
}

/// A target placed the way the game places it around its ring body's centre (bx, by).
void target(SheetPage& page, const std::string& kind, float bx, float by, float ring, float share) {
    // Ring and core both scale with ring / 80: ring 40 with share 0.55 gives a ring scale of 0.25
    // and a core scale of 0.275.
    const float ringScale = ring / 80 * 0.5f;
    const float coreScale = ring / 80 * share;
    auto rope = page.picture("rope0000", 0, 0, 0.5f, 0.5f, 1.0f);
    auto ringImg = page.picture("whiteDot" + kind + "0000", 0, by, ringScale, 0, 0.5f);
    auto coreImg = page.picture("redDot" + kind + "0000", 0, by, coreScale, 0, 0.5f);
    // The placement needs the sizes of the loaded pictures, so it is skipped when one of the three
    // is missing.
    if (!ringImg || !coreImg || !rope) {
        return;
    }
    const float ringW = static_cast<float>(ringImg->picture()->width()) * ringScale;
    const float ringH = static_cast<float>(ringImg->picture()->height()) * ringScale;
    const float coreW = static_cast<float>(coreImg->picture()->width()) * coreScale;
    ringImg->setPivotX(1);
    // The x works out as bx - ringW / 2 - 7.33, so a wider ring starts further left: a drawn width
    // of 60 gives bx - 37.33.
    ringImg->setX(bx - ((ringW - 12) / 2 + 40.0f / 3));
    // Taking off half the width keeps the core's middle at bx - 14.33 whatever its size; a core 20
    // wide starts at bx - 24.33.
    coreImg->setX(bx - 1 - (coreW / 2 + 40.0f / 3));
    // This reads the ring's x, so it must come after the ring has been moved. The rope goes 3
    // below by - ringH / 2, and 8 below it for the gold kind.
    rope->setPosition(ringImg->x() + 0.45f * ringW + 2,
                      by - ringH / 2 + 3 + (kind == "_gold" ? 5.0f : 0.0f));
}

// Fills the page from top to bottom: targets, marker and arrows, coins and HUD pieces, then one
// row for each particle clip. The coordinates are absolute, so a change of size in one band has to
// be checked against the next.
std::unique_ptr<SheetPage> fieldPage(const SheetContent& c) {
    auto page = std::make_unique<SheetPage>(c, "Field pictures at the scale the game draws them",
                                            1600, 1220, 0x95DCFF);
    // Targets of the three kinds at the largest, a middle and the smallest drawn ring.
    const char* kinds[] = {"", "_gold", "_invis"};
    for (int k = 0; k < 3; ++k) {
        for (int s = 0; s < 3; ++s) {
            // The ring falls through 80, 60 and 40 while the share rises through 0.25, 0.40 and
            // 0.55. The core scales come out as 0.25, 0.30 and 0.275, so the core stays nearly the
            // same size as the ring shrinks.
            const float ring = 80.0f - 20.0f * static_cast<float>(s);
            target(*page, kinds[k], 80 + static_cast<float>(k * 3 + s) * 70, 200, ring,
                   0.25f + 0.15f * static_cast<float>(s));
        }
    }
    page->label("targets: normal, gold, invisible (ring 80 / 60 / 40)", 330, 270, 640, 16);
    auto marker = page->picture("top_target0000", 760, 150, 0.5f, 0, 0);
    if (marker) {
        // The text box is 10 narrower than the drawn marker and starts 5 to the right of it, which
        // leaves a margin of 5 on both sides.
        auto text = std::make_shared<platform::TextField>(
            static_cast<float>(marker->picture()->width()) * 0.5f - 10, 60, "TOP 12", "Arial", 40,
            0xFFFFFF, true);
        text->setHAlign(platform::HAlign::Center);
        text->setVAlign(platform::VAlign::Center);
        text->setAutoScale(true);
        // The quarter of the picture's height is the middle of the marker at half scale. Taking
        // off 30, half the box height, and 7 more puts the text's centre 7 above that middle. For
        // a picture 200 high the box starts at y 163.
        text->setPosition(765,
                          150 + static_cast<float>(marker->picture()->height()) * 0.25f - 7 - 30);
        page->root().addChild(text);
    }
    // Arrows: the plain one, turned as in flight, and the trail ribbon's picture.
    for (int i = 0; i < 3; ++i) {
        auto arrow = page->picture("arrow0000", 900 + static_cast<float>(i) * 110, 120, 1);
        if (arrow) {
            // The rotations are -0.5, 0 and 0.5, so the middle arrow is the plain one.
            arrow->setRotation(static_cast<float>((i - 1) * 0.5));
        }
    }
    page->picture("trail_white0000", 1280, 120, 1);
    // Coins and HUD pieces (the HUD draws at half scale).
    page->picture("ingameCoin10000", 900, 230);
    page->picture("ingameCoin20000", 960, 230);
    page->picture("ingameCoin30000", 1030, 230);
    page->picture("coinIcon0000", 1110, 230, 0.5f);
    page->picture("crystalIcon0000", 1170, 230, 0.5f);
    page->picture("scores_bg0000", 0, 330, 0.5f, 0, 0);
    page->picture("coins_bg0000", 360, 330, 0.5f, 0, 0);
    page->picture("crystals_bg0000", 740, 333, 0.5f, 0, 0);
    page->picture("timerBg0000", 20, 410, 0.5f, 0, 0);
    page->picture("timerBar0000", 48, 419, 0.5f, 0, 0);
    page->picture("mm_timerBg0000", 260, 410, 0.5f, 0, 0);
    auto mmBar = page->picture("mm_timerBar0000", 288.25f, 418.7f, 1, 0, 0);
    if (mmBar) {
        // Only the horizontal scale changes, so the bar shows as partly run down at its full
        // height.
        mmBar->setScaleX(0.6f);
    }
    const char* buttons[][2] = {{"b_building0000", "b_building_down0000"},
                                {"b_ChangePet0000", "b_ChangePet_over0000"},
                                {"b_ChangeSkin0000", "b_ChangeSkin_over0000"},
                                {"b_multiplayer0000", "b_multiplayer_down0000"}};
    // Every button takes two places, its normal picture and, 100 to the right, its pressed or
    // hovered one. The second is drawn 5 % smaller, at 0.475.
    for (int b = 0; b < 4; ++b) {
        page->picture(buttons[b][0], 640 + static_cast<float>(b) * 200, 440, 0.5f);
        page->picture(buttons[b][1], 740 + static_cast<float>(b) * 200, 440, 0.5f * 0.95f);
    }
    // Particle clips, frame by frame.
    const char* clips[] = {"effect_arrow_hit_ground", "effect_arrow_hit_target",
                           "particle_invis",          "particle_animekawaii_arrow",
                           "particle_card1",          "particle_card2",
                           "particle_driada_leaf",    "particle_egipet",
                           "particle_snow",           "particle_fire",
                           "particle_helthing_fire",  "particle_snail_smoke"};
    // Twelve clips at 52 a row run from y 520 to 1092 and leave y at 1144 for the slime picture.
    // Another clip pushes that picture down by 52, so the page height of 1220 has to grow with the
    // list.
    float y = 520;
    for (const char* clip : clips) {
        page->label(clip, 10, y + 14, 240, 16, 0x1B2A3A, false);
        page->clipStrip(clip, 260, y, 50, 24);
        y += 52;
    }
    page->picture("particle_snail_slime", 300, y + 20, 2);
    page->label("particle_snail_slime (x2)", 10, y + 10, 240, 16, 0x1B2A3A, false);
    return page;
}

/// What a round looks like on a 960 x 540 screen.
std::unique_ptr<SheetPage> roundPage(const SheetContent& c) {
    auto page = std::make_unique<SheetPage>(c, "", 960, 540, 0x95DCFF);
    page->quad(0, 440, 960, 100, 0x6DBE4B);
    page->quad(0, 440, 960, 6, 0x4E9A35);
    target(*page, "", 640, 250, 79, 0.42f);
    target(*page, "_gold", 820, 180, 70, 0.35f);
    target(*page, "_invis", 430, 300, 60, 0.5f);
    page->skeleton(1, "horse", "idle", 120, 445, 1);
    page->skeleton(1, "dog", "look_up", 250, 445, 1);
    auto flying = page->skeleton(1, "horse_arrow", "", 330, 330, 1);
    // The rotation is set on the rig's display object, so it needs a skeleton that was really
    // created.
    if (flying) {
        flying->display()->setRotation(-0.35f);
    }
    page->picture("ingameCoin20000", 660, 300);
    // HUD, laid out by the HUD's own rules from the numbers' drawn widths.
    auto score = page->label("7", 20, 20, 250, 55, 0xFFFFFF, false);
    // The panel is anchored by its right edge and grows with the number: a text 30 wide starting
    // at x 20 ends at 50, and the panel ends at 74. The label must therefore exist before its
    // panel.
    page->picture("scores_bg0000", 44 + score->textWidth(), 20, 0.5f, 1, 0);
    // The label is handed to the root again after the panel, so that the number is drawn over its
    // background and not under it. The coins and crystals below follow the same order.
    page->root().addChild(score);
    auto coins = page->rightLabel("1250", 940, 20, 400, 55, 0xFFFFFF);
    const float coinsW = coins->textWidth();
    // Number, icon and panel are measured from the right screen edge, so a longer number pushes
    // the other two left. With a text 100 wide the panel starts at 785 and the icon at 787.
    page->picture("coins_bg0000", 960 - 75 - coinsW, 50, 0.5f, 0, 0.5f);
    page->picture("coinIcon0000", 960 - 25 - coinsW - 48, 53, 0.5f, 0, 0.5f);
    page->root().addChild(coins);
    auto crystals = page->rightLabel("15", 940, 89, 250, 55, 0xFFFFFF);
    const float crystalsW = crystals->textWidth();
    page->picture("crystals_bg0000", 960 - 75 - crystalsW, 119, 0.5f, 0, 0.5f);
    page->picture("crystalIcon0000", 960 - 25 - crystalsW - 48, 119, 0.5f, 0, 0.5f);
    page->root().addChild(crystals);
    // The gain is placed 15 to the left of the coin icon, and moves with the width of the coin
    // number too.
    page->rightLabel("+150", 960 - 25 - coinsW - 48 - 15, 14, 250, 60, 0xF9C914);
    page->picture("timerBg0000", 0, 170, 0.5f, 0, 0);
    page->picture("timerBar0000", 28, 179, 0.5f, 0, 0);
    page->label("X3", 32, 195, 120, 35, 0xE00000, false);
    // The sums are the screen edge, a margin of 20 and 45 as half of a button 90 wide. With gaps
    // of 20 the three buttons on the right come to x 895, 785 and 675, all at y 475.
    page->picture("b_building0000", 960 - 20 - 45, 540 - 20 - 45, 0.5f);
    page->picture("b_ChangePet0000", 960 - 20 - 90 - 20 - 45, 540 - 20 - 45, 0.5f);
    page->picture("b_ChangeSkin0000", 960 - 20 - 180 - 40 - 45, 540 - 20 - 45, 0.5f);
    page->picture("b_multiplayer0000", 20 + 45, 540 - 20 - 45, 0.5f);
    page->skeleton(1, "tutor_mini", "", 680, 270, 0.5f);
    return page;
}

/// The preloader as start-up shows it: the maker's logo on black, then the game's logo, the
/// bar (here 60 % full) and the bottom picture on sky blue; a 960 x 540 screen each.
std::unique_ptr<SheetPage> preloaderPage(const SheetContent& c) {
    constexpr float H = 540;
    // The width is two screens of 960 with a white gap of 10, so the second screen starts at X =
    // 970.
    auto page = std::make_unique<SheetPage>(c, "", 1930, 540, 0xFFFFFF);
    page->quad(0, 0, 960, H, 0x000000);
    // The logo is loaded at a provisional place and centred afterwards, since its size is known
    // only once the file is read. Without the file the screen stays plain black.
    if (auto logo = page->filePicture("preloader/brindlecrest_logo.png", 0, 0)) {
        logo->setPosition(480 - static_cast<float>(logo->picture()->width()) / 2,
                          H / 2 - static_cast<float>(logo->picture()->height()) / 2);
    }
    constexpr float X = 970;
    page->quad(X, 0, 960, H, 0x95DCFF);
    if (auto back = page->filePicture("preloader/preloader_back.png", X, 0)) {
        // The picture is aligned to the bottom of the screen by its own height, so a file of
        // another height still ends at the lower edge.
        back->setY(H - static_cast<float>(back->picture()->height()));
    }
    if (auto logo = page->filePicture("preloader/GameLogo.png", X, 0.05f * H)) {
        logo->setX(X + 480 - static_cast<float>(logo->picture()->width()) / 2);
    }
    // The offsets 152.5 and 139.5 centre the frame and the fill on the screen. Their difference of
    // 13 matches the 13 added to the fill's y, so the fill is inset equally from the left and from
    // the top.
    page->filePicture("preloader/preloader_bg.png", X + 480 - 152.5f, 0.8f * H);
    if (auto fill =
            page->filePicture("preloader/preloader_bar.png", X + 480 - 139.5f, 0.8f * H + 13)) {
        // Only the width is scaled, so the fill keeps its left end and shows 60 % of the bar.
        fill->setScaleX(0.6f);
    }
    return page;
}

} // namespace

// Builds all ten pages before returning, so they are in memory together. The names become file
// names and must be unique, or a later page overwrites an earlier picture; the order here is the
// order of saving.
std::vector<NamedPage> makeSheetPages(const SheetContent& content) {
    std::vector<NamedPage> pages;
    pages.push_back({"characters", charactersPage(content)});
    pages.push_back({"pets", petsPage(content)});
    pages.push_back({"menu_pictures", menuPicturesPage(content)});
    pages.push_back({"other_skeletons", otherSkeletonsPage(content)});
    pages.push_back({"field", fieldPage(content)});
    pages.push_back({"round", roundPage(content)});
    pages.push_back({"stadium", stadiumPage(content)});
    pages.push_back({"visitors", visitorsPage(content)});
    pages.push_back({"banner", bannerPage(content)});
    pages.push_back({"preloader", preloaderPage(content)});
    return pages;
}

} // namespace sheet
