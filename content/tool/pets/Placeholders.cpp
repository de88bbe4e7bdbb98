// First cut of the rigs still being drawn: every bone, nested skeleton, animation and event the
// game looks up, on plain shapes.
#include "pets/PetRigs.h"
#include "pets/Quadruped.h"

namespace content::pets {

namespace {

PartArt blob(const std::string& name, double rx, double ry, Rgb c) {
    return {name, {-rx, -ry, rx, ry}, [=](const Ink& ink) {
                ink.ellipse(0, 0, rx, ry);
                ink.paint(c);
            }};
}

SkeletonBuilder plainPet(Rig& rig, const std::string& name, Rgb c) {
    SkeletonBuilder s(name, kFactory1Scale);
    s.bone("root", "", 0, 0).bone("body", "root", 6, -12).bone("head", "body", 8, -8);
    s.picture("body", rig.part(blob(name + "_body", 11, 8, c)));
    s.picture("head", rig.part(blob(name + "_headpic", 6, 6, lighter(c, 0.2))));
    s.animation("look_up", 2, true)
        .key("head", {.t = 0})
        .key("head", {.t = 1, .rotation = -20})
        .key("head", {.t = 2});
    s.animation("run", 0.4, true)
        .key("body", {.t = 0})
        .key("body", {.t = 0.2, .y = -2})
        .key("body", {.t = 0.4});
    s.defaultAnimation("look_up");
    return s;
}

Rig plainRig(const std::string& name, Rgb c) {
    Rig rig;
    rig.add(plainPet(rig, name, c));
    return rig;
}

SkeletonBuilder plainScene(Rig& rig, const std::string& name, double scale, double x, double y,
                           Rgb c) {
    SkeletonBuilder s(name, scale);
    s.bone("root", "", 0, 0).bone("body", "root", x, y);
    s.picture("body", rig.part(blob(name + "_body", 60, 60, c)));
    return s;
}

} // namespace

Rig makeRandomPetRig() {
    return plainRig("random_pet", hex(0x303040));
}
Rig makeCatRig() {
    return plainRig("cat", hex(0xE8A04A));
}
Rig makePigRig() {
    return plainRig("pig", hex(0xF4A6B4));
}
Rig makeNightPetRig() {
    return plainRig("night_pet", hex(0x5A3A7A));
}
Rig makeMonstrRig() {
    return plainRig("monstr", hex(0x4A9AD8));
}
Rig makeNoPetRig() {
    return plainRig("no_pet", hex(0xBBBBBB));
}
Rig makeGhostRig() {
    return plainRig("ghost", hex(0xF0F4FF));
}

Rig makeUlitkaRig() {
    Rig rig;
    SkeletonBuilder tube("ulitka_tube", kFactory1Scale);
    tube.bone("root", "", 0, 0).bone("smoke_here", "root", 0, -8);
    tube.picture("root", rig.part(blob("ulitka_pipe", 2, 5, hex(0x555555))), 0, -4);
    tube.animation("idle", 1, true).key("root", {.t = 0}).key("root", {.t = 1});
    tube.defaultAnimation("idle");
    rig.add(tube);
    SkeletonBuilder s = plainPet(rig, "ulitka", hex(0xD8A860));
    s.bone("tube", "body", 0, -8).nested("tube", "tube", "ulitka_tube");
    rig.add(s);
    return rig;
}

Rig makeDaemonRig() {
    Rig rig;
    SkeletonBuilder s = plainPet(rig, "daemon", hex(0xD03030));
    s.animation("idle", 1.6, true).key("body", {.t = 0}).key("body", {.t = 1.6});
    s.animation("teleport1", 0.5, false, 0)
        .key("body", {.t = 0})
        .key("body", {.t = 0.45, .scaleX = 0.01, .scaleY = 0.01})
        .event(0.45, "teleport1_end");
    s.animation("teleport2", 0.5, false, 0)
        .key("body", {.t = 0, .scaleX = 0.01, .scaleY = 0.01})
        .key("body", {.t = 0.4})
        .event(0.45, "teleport2_end");
    s.defaultAnimation("idle");
    rig.add(s);
    return rig;
}

Rig makePonyRig() {
    Rig rig;
    SkeletonBuilder head("pony_head", kFactory1Scale);
    head.bone("root", "", 0, 0).bone("face", "root", 4, -8);
    head.picture("face", rig.part(blob("pony_face", 5, 5, hex(0xFFFFFF))));
    head.animation("idle", 2, true).key("face", {.t = 0}).key("face", {.t = 2});
    head.animation("kek", 1, false, 0)
        .key("face", {.t = 0})
        .key("face", {.t = 0.5, .rotation = -25})
        .key("face", {.t = 1});
    head.defaultAnimation("idle");
    rig.add(head);
    SkeletonBuilder s("pony", kFactory1Scale);
    s.bone("root", "", 0, 0).bone("body", "root", 6, -16).bone("head", "body", 10, -4);
    s.picture("body", rig.part(blob("pony_body", 12, 7, hex(0xFFF0FA))));
    s.nested("head", "head", "pony_head");
    s.animation("look_up", 2, true).key("head", {.t = 0}).key("head", {.t = 2});
    s.animation("run", 0.4, true).key("body", {.t = 0}).key("body", {.t = 0.4});
    s.defaultAnimation("look_up");
    rig.add(s);
    SkeletonBuilder kek("pony_kek", kFactory1Scale);
    kek.bone("root", "", 0, 0).bone("burst", "root", 20, -40);
    kek.picture("burst", rig.part(blob("pony_kek_burst", 8, 8, hex(0xFFD0F0))));
    kek.animation("play", 1.5, false, 0)
        .key("burst", {.t = 0, .scaleX = 0.1, .scaleY = 0.1})
        .key("burst", {.t = 1.2, .scaleX = 2, .scaleY = 2})
        .event(1.4, "ended");
    kek.defaultAnimation("play");
    rig.add(kek);
    return rig;
}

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
    s.animation("idle", 2, true).key("body", {.t = 0}).key("body", {.t = 2});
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
