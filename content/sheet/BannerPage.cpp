/*
 * Builds one page of the contact sheet that shows a banner's pieces and then whole banners
 * assembled from them. bannerPage lays out its rows from top to bottom with a running y, and each
 * row goes through the SheetPage helpers. Those add to the page's root in call order, so what is
 * added later lies on top. A picture that cannot be found leaves a red note in its place and the
 * rest is still drawn.
 */
#include "BannerPage.h"

#include "platform/skeleton/Armature.h"

#include <array>
#include <cstdint>
#include <string>

namespace sheet {
namespace {

constexpr float kLabelW = 190;
constexpr float kCell = 200;
constexpr int kParts = 8;
// The banner's pictures are drawn at half its units; the game shows them twice as large.
constexpr float kPictureScale = 2;

// The colours of one banner, one for each tinted layer; the rank panel takes none.
struct Tints {
    std::uint32_t bg;
    std::uint32_t deco;
    std::uint32_t icon;
    std::uint32_t outer;
};

// The player's defaults first, then seven other looks.
constexpr std::array<Tints, kParts> kTints = {{{0xFFFCFB, 0xFE9042, 0xFF9483, 0xFD564D},
                                               {0x2060C0, 0xFFFF00, 0xFF0000, 0x00A000},
                                               {0x202020, 0xC0C0C0, 0xFFD54A, 0xFFD54A},
                                               {0x3A7D44, 0xFFFFFF, 0xF2C14E, 0x5A3A1A},
                                               {0x7B2CBF, 0xE0AAFF, 0xFFFFFF, 0x240046},
                                               {0xF4A261, 0xE76F51, 0x264653, 0x2A9D8F},
                                               {0xFFFFFF, 0x1D3557, 0xE63946, 0x457B9D},
                                               {0x9A031E, 0xFB8B24, 0xFFFFFF, 0x0F4C5C}}};

void rowLabel(SheetPage& page, const std::string& text, float y) {
    page.label(text, 10, y + kCell / 2 - 12, kLabelW - 20, 18, 0x1B2A3A, false);
}

/// A banner as the game builds it, its origin at (x, y) and scaled by `s`.
void banner(SheetPage& page, int holder, int frame, const Tints& t, float x, float y, float s) {
    // The pole goes in first so that the cloth and the other layers cover it. At half size 146 * s
    // is 73, the offset at which bannerPage centres the caption.
    page.skeleton(2, "stolb" + std::to_string(holder + 1), "", x + 146 * s, y, s);
    // Offsets count in banner units and scale by s alone: with s = 0.5 the icon at (42, 70) lands
    // 21 right and 35 down, while its picture is drawn at scale 1. The result is null for a
    // missing picture, so test it before use.
    const auto part = [&](const std::string& name, float px, float py, std::uint32_t tint) {
        if (platform::ImagePtr image =
                page.picture(name, x + px * s, y + py * s, s * kPictureScale, 0, 0)) {
            image->setColor(tint);
            return image;
        }
        return platform::ImagePtr();
    };
    part("bg0000", 23, 0, t.bg);
    // The zeros are fixed, so frame must be a single digit: 3 gives bg_deco0003.
    if (platform::ImagePtr deco = part("bg_deco000" + std::to_string(frame), 23, 0, t.deco)) {
        deco->setAlpha(0.5f);
    }
    part("icon000" + std::to_string(frame), 42, 70, t.icon);
    part("outer000" + std::to_string(frame), -15, 10, t.outer);
    page.picture("rank_panel0000", x, y - 50 * s, s * kPictureScale, 0, 0);
}

} // namespace

// The page keeps a reference to content, which must therefore outlive it.
std::unique_ptr<SheetPage> bannerPage(const SheetContent& content) {
    auto page = std::make_unique<SheetPage>(
        content,
        "Banner: decorations, icons and outer frames 0-7 (white, tinted by the game; drawn at half "
        "the banner's units), cloth, rank panel and icon, name background; holder poles; put "
        "together at half size",
        static_cast<int>(kLabelW + kParts * kCell + 20), 1620);
    float y = 50;
    for (const char* prefix : {"bg_deco", "icon", "outer"}) {
        rowLabel(*page, prefix, y);
        page->clipStrip(prefix, kLabelW, y, kCell, kParts);
        y += kCell + 10;
    }
    rowLabel(*page, "other parts", y);
    float x = kLabelW;
    for (const char* name :
         {"bg0000", "rank_panel0000", "rankIcon0000", "new_char_or_pet_bg0000"}) {
        // These cells are 300 wide, and their pictures keep their own size instead of being fitted
        // as in clipStrip.
        page->quad(x + 1, y + 1, kCell * 1.5f - 2, kCell - 2, 0xC8D3DD);
        page->picture(name, x + kCell * 0.75f, y + kCell / 2 - 10, 1.0f);
        page->label(name, x + kCell * 0.75f, y + kCell - 26, kCell * 1.5f - 8, 14, 0x5A6B7A);
        x += kCell * 1.5f;
    }
    y += kCell + 20;
    rowLabel(*page, "holder poles", y + 100);
    for (int i = 0; i < 7; ++i) {
        const float px = kLabelW + (static_cast<float>(i) + 0.5f) * kCell;
        page->skeleton(2, "stolb" + std::to_string(i + 1), "", px, y + 30, 0.5f);
        page->label("stolb" + std::to_string(i + 1), px, y + 300, kCell - 8, 16);
    }
    y += 340;
    rowLabel(*page, "banners", y + 100);
    for (int i = 0; i < kParts; ++i) {
        const float bx = kLabelW + static_cast<float>(i) * kCell + 20;
        // Seven poles serve eight banners, so the last one, i = 7, takes holder 0 again, which is
        // stolb1.
        banner(*page, i % 7, i, kTints[static_cast<std::size_t>(i)], bx, y + 40, 0.5f);
        page->label("frames " + std::to_string(i) + ", pole " + std::to_string(i % 7), bx + 73,
                    y + 300, kCell - 8, 14, 0x5A6B7A);
    }
    return page;
}

} // namespace sheet
