#include "pets/PetRigs.h"

#include <cmath>
#include <numbers>
#include <string>

namespace content::pets {

namespace {

constexpr double kLine = 3;
// In the banner's own units: the cloth hangs from y 0 and is about 250 wide, centred on the
// pole; the pole reaches the ground of the arena, where the banner is shown at a quarter size.
constexpr double kHalfBar = 142;
constexpr double kFoot = 470;

// What sets one holder apart from the others.
struct HolderLook {
    Rgb pole;
    Rgb bar;
    Rgb trim;
    int finial; // 0 knob, 1 spear, 2 ball, 3 crown, 4 gem, 5 star, 6 flame
    bool ribbons;
};

const HolderLook kLooks[7] = {
    {hex(0x9A6A3A), hex(0x7E5228), hex(0xC89A5A), 0, false}, // plain wood
    {hex(0x8A9098), hex(0x6A7078), hex(0xC8CED6), 1, false}, // iron with a spear head
    {hex(0xE0B040), hex(0xC8962A), hex(0xFFE58A), 2, true},  // gold
    {hex(0xC8343F), hex(0xA02430), hex(0xF2C14E), 3, true},  // royal red with a crown
    {hex(0x4A7AC8), hex(0x34609E), hex(0x9FE0FF), 4, true},  // blue with a glowing gem
    {hex(0xB8BCC8), hex(0x8E94A4), hex(0xFFFFFF), 5, true},  // silver with a star
    {hex(0x4A3A5A), hex(0x34283F), hex(0xFF8A3A), 6, true},  // dark with a flame
};

void finial(const Ink& ink, const HolderLook& look) {
    cairo_t* cr = ink.cr();
    switch (look.finial) {
    case 0:
        ink.circle(0, -12, 13);
        ink.paint(look.trim, kLine);
        break;
    case 1:
        cairo_move_to(cr, -12, 0);
        cairo_line_to(cr, 0, -46);
        cairo_line_to(cr, 12, 0);
        cairo_close_path(cr);
        ink.paint(look.trim, kLine);
        break;
    case 2:
        ink.circle(0, -18, 18);
        ink.paint(look.trim, kLine);
        ink.circle(-6, -24, 5);
        ink.flat(hex(0xFFFFFF, 0.7));
        break;
    case 3:
        cairo_move_to(cr, -20, 0);
        cairo_line_to(cr, -24, -30);
        cairo_line_to(cr, -10, -16);
        cairo_line_to(cr, 0, -36);
        cairo_line_to(cr, 10, -16);
        cairo_line_to(cr, 24, -30);
        cairo_line_to(cr, 20, 0);
        cairo_close_path(cr);
        ink.paint(look.trim, kLine);
        ink.circle(0, -8, 5);
        ink.paint(hex(0x4A7AE8), kLine * 0.6);
        break;
    case 4:
        cairo_move_to(cr, 0, -50);
        cairo_line_to(cr, 16, -22);
        cairo_line_to(cr, 0, 0);
        cairo_line_to(cr, -16, -22);
        cairo_close_path(cr);
        ink.paint(look.trim, kLine);
        cairo_move_to(cr, 0, -44);
        cairo_line_to(cr, -8, -24);
        ink.line(hex(0xFFFFFF, 0.8), 3);
        break;
    case 5:
        for (int i = 0; i < 10; ++i) {
            const double a = std::numbers::pi * (i / 5.0 - 0.5);
            const double r = i % 2 == 0 ? 26 : 11;
            cairo_line_to(cr, r * std::cos(a), -22 + r * std::sin(a));
        }
        cairo_close_path(cr);
        ink.paint(look.trim, kLine);
        break;
    default:
        cairo_move_to(cr, 0, -52);
        cairo_curve_to(cr, 22, -28, 18, -4, 0, 0);
        cairo_curve_to(cr, -18, -4, -22, -28, 0, -52);
        ink.paint(look.trim, kLine);
        cairo_move_to(cr, 0, -32);
        cairo_curve_to(cr, 10, -18, 8, -6, 0, -4);
        cairo_curve_to(cr, -8, -6, -10, -18, 0, -32);
        ink.flat(hex(0xFFE060));
        break;
    }
}

PartArt polePart(const std::string& name, const HolderLook& look) {
    return {name, {-kHalfBar - 20, -16, kHalfBar + 20, kFoot + 12}, [look](const Ink& ink) {
                // The upright, its foot, and the cross bar the cloth hangs from.
                ink.roundRect(-9, -10, 18, kFoot + 4, 6);
                ink.paint(look.pole, kLine);
                ink.roundRect(-38, kFoot - 12, 76, 18, 7);
                ink.paint(look.bar, kLine);
                ink.roundRect(-kHalfBar, -12, 2 * kHalfBar, 14, 7);
                ink.paint(look.bar, kLine);
                for (double x : {-kHalfBar, kHalfBar}) {
                    ink.circle(x, -5, 11);
                    ink.paint(look.trim, kLine);
                }
                ink.roundRect(-14, -20, 28, 22, 6);
                ink.paint(look.trim, kLine);
            }};
}

PartArt finialPart(const std::string& name, const HolderLook& look) {
    return {name, {-30, -58, 30, 4}, [look](const Ink& ink) { finial(ink, look); }};
}

PartArt ribbonPart(const std::string& name, const HolderLook& look) {
    return {name, {-10, -4, 10, 80}, [look](const Ink& ink) {
                cairo_t* cr = ink.cr();
                cairo_move_to(cr, -6, 0);
                cairo_curve_to(cr, -9, 25, 0, 45, -4, 72);
                cairo_line_to(cr, 2, 64);
                cairo_line_to(cr, 6, 74);
                cairo_curve_to(cr, 8, 45, -2, 25, 6, 0);
                cairo_close_path(cr);
                ink.paint(look.trim, kLine * 0.8);
            }};
}

} // namespace

Rig makeBannerHolderRig() {
    Rig rig;
    for (int i = 0; i < 7; ++i) {
        const HolderLook& look = kLooks[i];
        const std::string name = "stolb" + std::to_string(i + 1);
        SkeletonBuilder s(name, kFactory2Scale);
        // Origin: the middle of the cloth's top edge, where the banner puts its pole.
        s.bone("root", "", 0, 0)
            .bone("pole", "root", 0, 0)
            .bone("finial", "pole", 0, -18)
            .bone("ribbon_left", "pole", -kHalfBar, 2)
            .bone("ribbon_right", "pole", kHalfBar, 2);
        if (look.ribbons) {
            const PartArt& ribbon = rig.part(ribbonPart(name + "_ribbon", look));
            s.picture("ribbon_left", ribbon, 0, 0, 0, "ribbon_left")
                .picture("ribbon_right", ribbon, 0, 0, 0, "ribbon_right");
        }
        s.picture("pole", rig.part(polePart(name + "_pole", look)))
            .picture("finial", rig.part(finialPart(name + "_finial", look)));

        // The finial breathes and the ribbons sway, each holder at its own pace.
        const double d = 2.0 + 0.2 * i;
        AnimationBuilder& idle = s.animation("idle", d, true, 0.2);
        idle.cycle("finial", 12, [](double ph) {
            const double k = std::sin(2 * std::numbers::pi * ph);
            return BoneKey{.y = -2 * k, .scaleX = 1 + 0.06 * k, .scaleY = 1 + 0.06 * k};
        });
        if (look.ribbons) {
            idle.cycle("ribbon_left", 12, [](double ph) {
                return BoneKey{.rotation = 8 * std::sin(2 * std::numbers::pi * ph)};
            });
            idle.cycle("ribbon_right", 12, [](double ph) {
                return BoneKey{.rotation = 8 * std::sin(2 * std::numbers::pi * (ph + 0.3))};
            });
        }
        s.defaultAnimation("idle");
        rig.add(s);
    }
    return rig;
}

} // namespace content::pets
