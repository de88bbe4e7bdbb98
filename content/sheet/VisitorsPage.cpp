/*
 * Assembles visitor figures from their separate part pictures and sets them out in a grid, with
 * types down and levels across. VisitorLayout supplies the offsets, scales and stacking rules, and
 * visitorsPage passes every type and level to figure(). That builds a small container tree through
 * addPart() and hangs it on the page's root.
 */
#include "VisitorsPage.h"

#include "gameplay/Visitors/VisitorLayout.h"

#include "platform/display/Image.h"

#include <string>

namespace sheet {
namespace {

constexpr float kCellW = 180;
constexpr float kCellH = 170;

// For example, part(3, 2, "eyes") gives "visitor3_2_eyes". Some callers add the frame suffix
// themselves, as in "head_fx0000".
std::string part(int type, int level, const std::string& name) {
    return "visitor" + std::to_string(type) + "_" + std::to_string(level) + "_" + name;
}

// The part's picture (a clip's last frame) at half scale at `at` inside `into`.
void addPart(const SheetContent& c, platform::Container& into, const std::string& name,
             VisitorLayout::Offset at) {
    platform::PicturePtr picture = c.picture(name);
    if (!picture) {
        const auto frames = c.textures().getPictures(name);
        if (frames.empty()) {
            return;
        }
        picture = frames.back();
    }
    auto image = std::make_shared<platform::Image>(picture);
    image->setPosition(at.x, at.y);
    image->setScale(0.5f);
    into.addChild(image);
}

// One figure, its container at (x, y) scaled as the game scales it; parts stacked as the game
// stacks them.
void figure(SheetPage& page, const SheetContent& c, int type, int level, float x, float y) {
    const VisitorLayout::Kind& kind = VisitorLayout::KindOf(type);
    const VisitorLayout::Parts& at = kind.parts[static_cast<std::size_t>(level - 1)];
    auto sprite = std::make_shared<platform::Container>();
    sprite->setPosition(x, y);
    // The factor 1.5 is the page's enlargement on top of the layout's scale. Parts are at half
    // scale inside, so a layout scale of 1 draws them at 0.75.
    sprite->setScale(kind.scale[static_cast<std::size_t>(level - 1)] * 1.5f);
    // Mouth and eyes are children of the head, so their offsets count from the head's position and
    // they move with it.
    auto head = std::make_shared<platform::Container>();
    head->setPosition(at.head.x, at.head.y);
    addPart(c, *head, part(type, level, "head_fx0000"), {0, 0});
    if (kind.mouth) {
        addPart(c, *head, part(type, level, "mouth"), at.mouth);
    }
    addPart(c, *head, part(type, level, "eyes"), at.eyes);
    addPart(c, *sprite, part(type, level, "body_fx0000"), at.body);
    // At one level of a kind the hands go between body and head; at its other levels they go over
    // the head. The two conditions exclude each other, so the hands are added once.
    if (kind.hands && kind.handsBehindHeadAt == level) {
        addPart(c, *sprite, part(type, level, "hands"), at.hands);
    }
    sprite->addChild(head);
    if (kind.hands && kind.handsBehindHeadAt != level) {
        addPart(c, *sprite, part(type, level, "hands"), at.hands);
    }
    page.root().addChild(sprite);
}

} // namespace

std::unique_ptr<SheetPage> visitorsPage(const SheetContent& c) {
    auto page = std::make_unique<SheetPage>(c, "Visitors (x1.5)", 1120, 1460);
    for (int level = 1; level <= VisitorLayout::LEVELS; ++level) {
        page->label("level " + std::to_string(level), 100 + kCellW * static_cast<float>(level), 50,
                    kCellW, 20);
    }
    for (int type = 1; type <= VisitorLayout::TYPES; ++type) {
        // This y is the ground line of the row and not its top: type 1 stands at 250 and type 8 at
        // 1440, just above the page's end at 1460. More types or levels need a larger page.
        const float y = 80 + kCellH * static_cast<float>(type);
        page->label("type " + std::to_string(type), 10, y - 60, 90, 20, 0x1B2A3A, false);
        for (int level = 1; level <= VisitorLayout::LEVELS; ++level) {
            const float x = 100 + kCellW * static_cast<float>(level);
            page->quad(x - kCellW / 2 + 5, y, kCellW - 10, 3, 0x7A8794);
            figure(*page, c, type, level, x, y);
        }
    }
    return page;
}

} // namespace sheet
