// First cut of the rigs still being drawn: every bone, nested skeleton, animation and event the
// game looks up, on plain shapes.
#include "pets/PetRigs.h"
#include "pets/Quadruped.h"

namespace content::pets {

namespace {

// The anchor is the ellipse's centre and the box fits it exactly, so the outline depends on the
// padding that layoutOf adds. The lambda copies its values because it runs after this function has
// returned.
PartArt blob(const std::string& name, double rx, double ry, Rgb c) {
    return {name, {-rx, -ry, rx, ry}, [=](const Ink& ink) {
                ink.ellipse(0, 0, rx, ry);
                ink.paint(c);
            }};
}

// Puts the picture into the rig but not the skeleton: the caller still has to add animations,
// choose the default and call rig.add.
SkeletonBuilder plainScene(Rig& rig, const std::string& name, double scale, double x, double y,
                           Rgb c) {
    SkeletonBuilder s(name, scale);
    s.bone("root", "", 0, 0).bone("body", "root", x, y);
    s.picture("body", rig.part(blob(name + "_body", 60, 60, c)));
    return s;
}

} // namespace

Rig makeTutorMiniRig() {
    Rig rig;
    SkeletonBuilder s = plainScene(rig, "tutor_mini", kFactory1Scale, 0, 0, hex(0xF0C8A0));
    s.animation("tap", 1.5, true)
        .key("body", {.t = 0})
        .key("body", {.t = 0.5, .y = 10})
        .key("body", {.t = 1.5});
    s.defaultAnimation("tap");
    rig.add(s);
    return rig;
}

Rig makeGiftMachineRig() {
    Rig rig;
    SkeletonBuilder s = plainScene(rig, "giftmachine", kFactory2Scale, 480, 250, hex(0xD04060));
    // Two equal keys keep the body still for the whole loop.
    s.animation("idle", 2, true).key("body", {.t = 0}).key("body", {.t = 2});
    // The present is announced at 1.6, while the body is turning back from its tilt at 1.
    s.animation("give", 2, false, 0)
        .key("body", {.t = 0})
        .key("body", {.t = 1, .rotation = 5})
        .key("body", {.t = 2})
        .event(1.6, "give_present");
    s.defaultAnimation("idle");
    rig.add(s);
    return rig;
}

Rig makePresentRig() {
    Rig rig;
    SkeletonBuilder s = plainScene(rig, "present_anim", kFactory2Scale, 480, 270, hex(0x40A0E0));
    s.animation("idle", 2, true).key("body", {.t = 0}).key("body", {.t = 2});
    // The event at 0.9 comes just before the body reaches full size at 1; the larger pose then
    // stays to the end.
    s.animation("open", 1.2, false, 0)
        .key("body", {.t = 0})
        .key("body", {.t = 1, .scaleX = 1.3, .scaleY = 1.3})
        .event(0.9, "opened");
    s.defaultAnimation("idle");
    rig.add(s);
    return rig;
}

Rig makeBannerHolderRig() {
    Rig rig;
    // All seven skeletons share one rig, so each pole picture takes its skeleton's name as a
    // prefix to stay unique. A pole centred at y 200 with a half height of 240 spans -40 to 440.
    for (int i = 1; i <= 7; ++i) {
        const std::string name = "stolb" + std::to_string(i);
        SkeletonBuilder s(name, kFactory2Scale);
        s.bone("root", "", 0, 0).bone("pole", "root", 0, 200);
        s.picture("pole", rig.part(blob(name + "_pole", 6, 240, hex(0x8A5A30))));
        s.animation("idle", 2, true).key("pole", {.t = 0}).key("pole", {.t = 2});
        s.defaultAnimation("idle");
        rig.add(s);
    }
    return rig;
}

Rig makeTutor1Rig() {
    Rig rig;
    SkeletonBuilder s = plainScene(rig, "tutor1", kFactory3Scale, 480, 250, hex(0x60C060));
    s.animation("show", 3, true)
        .key("body", {.t = 0})
        .key("body", {.t = 1.5, .x = 100})
        .key("body", {.t = 3})
        .event(2.5, "tut_shown");
    s.defaultAnimation("show");
    rig.add(s);
    return rig;
}

} // namespace content::pets
