// The pet packs and the other skeletons the menus and screens play, as the game uses them:
// each pack holds its skeletons, the marks the game waits on come once per play before the
// animation ends (played through the skeleton runtime as the game plays them), the pony's laugh
// leaves its head at rest, the daemon's puff shows only while it teleports, and every pet's two
// menu pictures stand on its menu pivot.

#include "content/GeneratedContent.h"
#include "content/PackFiles.h"
#include "content/PictureProbes.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace content_test {
namespace {

using nlohmann::json;

/// The pet packs in catalogue order, the skeletons each holds, the idle animation the pet plays
/// and its menu pivot (the game shows the still picture with its pivot at (x × 2, y × 2 + 50)).
struct PetPack {
    const char* pack;
    std::set<std::string> skeletons;
    const char* skeleton;
    const char* idle;
    double pivotX;
    double pivotY;
};

const PetPack kPets[] = {
    {"RandomPetAnim", {"random_pet"}, "random_pet", "look_up", 18, 45},
    {"DogAnim", {"dog"}, "dog", "look_up", 18, 45},
    {"CatAnim", {"cat"}, "cat", "look_up", 25, 30},
    {"PigAnim", {"pig"}, "pig", "look_up", 36, 40},
    {"UlitkaAnim", {"ulitka", "ulitka_tube"}, "ulitka", "look_up", 30, 41},
    {"GhostAnim", {"ghost"}, "ghost", "look_up", 31, 46},
    {"DaemonAnim", {"daemon"}, "daemon", "idle", 37, 58},
    {"NightPetAnim", {"night_pet"}, "night_pet", "look_up", 52, 36},
    {"PonyAnim", {"pony", "pony_head", "pony_kek"}, "pony", "look_up", 30, 60},
    {"MonstrAnim", {"monstr"}, "monstr", "look_up", 32, 58},
    {"NoPetAnim", {"no_pet"}, "no_pet", "look_up", 18, 45},
};

std::set<std::string> skeletonNames(const json& pack) {
    std::set<std::string> names;
    if (pack.is_object() && pack.contains("skeletons")) {
        for (const json& s : pack["skeletons"]) {
            names.insert(s.value("name", ""));
        }
    }
    return names;
}

TEST(PetRig, EveryPackHoldsItsPetAndWhatItNests) {
    for (const PetPack& entry : kPets) {
        SCOPED_TRACE(entry.pack);
        const json pack = readSkeletonFile(std::string(entry.pack) + ".json");
        ASSERT_TRUE(pack.is_object()) << "the pack is missing or not valid JSON";
        EXPECT_EQ(skeletonNames(pack), entry.skeletons);
        const json* pet = findNamed(pack["skeletons"], entry.skeleton);
        ASSERT_NE(pet, nullptr);
        EXPECT_EQ(pet->value("defaultAnimation", ""), entry.idle);
        for (const char* animation : {entry.idle, "run"}) {
            const json* a = findNamed((*pet)["animations"], animation);
            ASSERT_NE(a, nullptr) << "no " << animation;
            EXPECT_TRUE(a->value("loop", false)) << animation << " stops after one play";
        }
    }
    EXPECT_EQ(skeletonNames(readSkeletonFile("TutorMiniSkeletonXMLData.json")),
              std::set<std::string>{"tutor_mini"});
    EXPECT_EQ(skeletonNames(readSkeletonFile("GiftmachineAnim.json")),
              std::set<std::string>{"giftmachine"});
    EXPECT_EQ(skeletonNames(readSkeletonFile("PresentAnim.json")),
              std::set<std::string>{"present_anim"});
    EXPECT_EQ(skeletonNames(readSkeletonFile("BanerHoldersAnim.json")),
              (std::set<std::string>{"stolb1", "stolb2", "stolb3", "stolb4", "stolb5", "stolb6",
                                     "stolb7"}));
    EXPECT_EQ(skeletonNames(readSkeletonFile("Tutor1Anim.json")), std::set<std::string>{"tutor1"});
}

/// A mark the game waits on: without it a pet, a screen or the tutorial would hang.
struct WaitedMark {
    int factory;
    const char* pack;
    const char* skeleton;
    const char* animation; // "" for the default animation the skeleton starts on
    const char* label;
};

const WaitedMark kMarks[] = {
    {1, "DaemonAnim", "daemon", "teleport1", "teleport1_end"}, // the daemon jumps onto the target
    {1, "DaemonAnim", "daemon", "teleport2", "teleport2_end"}, // and starts riding it
    {1, "PonyAnim", "pony_kek", "", "ended"},                  // the pony lets its burst go
    {2, "GiftmachineAnim", "giftmachine", "give", "give_present"}, // the lottery pays and draws
    {2, "PresentAnim", "present_anim", "open", "opened"}, // the present screen gives crystals
    {3, "Tutor1Anim", "tutor1", "", "tut_shown"},         // the tutorial's Play slides in
};

TEST(PetRig, MarksTheGameWaitsOnComeOncePerPlayBeforeTheEnd) {
    const GeneratedContent& content = GeneratedContent::get();
    for (const WaitedMark& mark : kMarks) {
        SCOPED_TRACE(std::string(mark.skeleton) + " " + mark.label);
        ASSERT_TRUE(content.factories.contains(mark.factory));
        const platform::ArmaturePtr skeleton =
            content.factories.at(mark.factory)->buildArmature(mark.skeleton);
        ASSERT_NE(skeleton, nullptr);
        if (*mark.animation != 0) {
            // As the game does: straight in, no fade (the lottery holds "give" at its start).
            skeleton->animation().gotoAndStopByProgress(mark.animation, 0);
            ASSERT_TRUE(skeleton->animation().play(mark.animation, 0));
        }
        const std::string playing = skeleton->animation().currentAnimationName();
        std::vector<double> marks;
        bool complete = false;
        double time = 0;
        double completeAt = -1;
        skeleton->addEventListener([&](const platform::SkeletonEvent& e) {
            if (e.type == platform::SkeletonEvent::Type::Frame && e.label == mark.label) {
                marks.push_back(time);
            } else if (e.type == platform::SkeletonEvent::Type::Complete && !complete) {
                complete = true;
                completeAt = time;
            }
        });
        // Frame by frame at 60 per second, for one play (or one round of a loop).
        const json pack = readSkeletonFile(std::string(mark.pack) + ".json");
        const json* data = findNamed(pack["skeletons"], mark.skeleton);
        ASSERT_NE(data, nullptr);
        const json* animation = findNamed((*data)["animations"], playing);
        ASSERT_NE(animation, nullptr);
        const double duration = (*animation)["duration"];
        const bool loops = animation->value("loop", false);
        const int frames = static_cast<int>(std::ceil(duration * 60)) + 2;
        for (int i = 1; i <= frames && !complete; ++i) {
            time = i / 60.0;
            skeleton->advanceTime(1 / 60.0);
            if (loops && time >= duration) {
                break;
            }
        }
        ASSERT_EQ(marks.size(), 1u) << "raised " << marks.size() << " times in one play";
        if (loops) {
            EXPECT_LE(marks[0], duration);
        } else {
            ASSERT_TRUE(complete) << "the played-once animation never ends";
            EXPECT_LT(marks[0], completeAt) << "the mark comes only with the end";
        }
        EXPECT_GT(marks[0], 0.1) << "the mark comes before anything was shown";
    }
}

bool neutral(const json& key) {
    return key.value("x", 0.0) == 0 && key.value("y", 0.0) == 0 &&
           key.value("rotation", 0.0) == 0 && key.value("scaleX", 1.0) == 1 &&
           key.value("scaleY", 1.0) == 1;
}

TEST(PetRig, ThePonysLaughLeavesItsHeadAtRest) {
    // Nothing plays the head's idle again after a laugh, so "kek" ends in the setup pose.
    const json pack = readSkeletonFile("PonyAnim.json");
    const json* pony = findNamed(pack["skeletons"], "pony");
    ASSERT_NE(pony, nullptr);
    std::string head;
    for (const json& slot : (*pony)["slots"]) {
        if (slot.value("bone", "") == "head" && slot.contains("skeleton")) {
            head = slot["skeleton"];
        }
    }
    const json* headRig = findNamed(pack["skeletons"], head);
    ASSERT_NE(headRig, nullptr) << "no skeleton in the pony's head bone";
    const json* kek = findNamed((*headRig)["animations"], "kek");
    ASSERT_NE(kek, nullptr);
    EXPECT_FALSE(kek->value("loop", false)) << "a looping laugh never stops";
    for (const auto& [bone, keys] : (*kek)["bones"].items()) {
        ASSERT_FALSE(keys.empty());
        EXPECT_TRUE(neutral(keys.back())) << "kek leaves bone " << bone << " out of place";
    }
    for (const auto& [slot, keys] : (*kek)["slots"].items()) {
        EXPECT_TRUE(keys.back().value("visible", true) && keys.back().value("alpha", 1.0) == 1)
            << "kek leaves slot " << slot << " hidden";
    }
}

TEST(PetRig, TheDaemonsPuffShowsOnlyWhileItTeleports) {
    const json pack = readSkeletonFile("DaemonAnim.json");
    const json* daemon = findNamed(pack["skeletons"], "daemon");
    ASSERT_NE(daemon, nullptr);
    // The slots some animation hides at its start are effects; the others must hide them too,
    // or an effect would hang over the daemon after a teleport.
    std::set<std::string> effects;
    for (const json& a : (*daemon)["animations"]) {
        for (const auto& [slot, keys] : a["slots"].items()) {
            if (!keys.empty() && !keys.front().value("visible", true)) {
                effects.insert(slot);
            }
        }
    }
    ASSERT_FALSE(effects.empty()) << "the teleport shows no puff";
    for (const json& a : (*daemon)["animations"]) {
        const std::string name = a["name"];
        for (const std::string& slot : effects) {
            ASSERT_TRUE(a["slots"].contains(slot)) << name << " leaves " << slot << " as it was";
            bool shown = false;
            for (const json& key : a["slots"][slot]) {
                shown = shown || (key.value("visible", true) && key.value("alpha", 1.0) > 0);
            }
            EXPECT_EQ(shown, name.rfind("teleport", 0) == 0) << name << " and " << slot;
        }
    }
}

TEST(PetMenuPictures, LockedAndOpenedFramesStandOnTheMenuPivot) {
    // The carousel shows the picture at 0.75 with its pivot on the spot where the selected
    // pet's skeleton stands on its feet; a pet drawn past the pivot's left or top is cut off.
    const auto& textures = GeneratedContent::get().textures;
    for (const PetPack& entry : kPets) {
        SCOPED_TRACE(entry.skeleton);
        const auto frames = textures.getPictures(std::string(entry.skeleton) + "_static");
        ASSERT_EQ(frames.size(), 2u) << "want frame 0 (locked) and frame 1 (opened)";
        const platform::Picture& locked = *frames[0];
        const platform::Picture& opened = *frames[1];
        EXPECT_EQ(locked.name, std::string(entry.skeleton) + "_static0000");
        EXPECT_EQ(locked.width(), opened.width());
        EXPECT_EQ(locked.height(), opened.height());

        const int feetX = static_cast<int>(entry.pivotX * 2);
        const int feetY = static_cast<int>(entry.pivotY * 2 + 50);
        ASSERT_LT(feetY, opened.height());
        double above = 0;
        for (int dy = 2; dy <= 40; ++dy) {
            for (int dx = -40; dx <= 60; ++dx) {
                above = std::max(above, alphaAt(opened, feetX + dx, feetY - dy));
            }
        }
        EXPECT_GT(above, 0.5) << "nothing stands over the pivot";
        double below = 0;
        for (int y = feetY + 16; y < opened.height(); ++y) {
            for (int x = 0; x < opened.width(); ++x) {
                below = std::max(below, alphaAt(opened, x, y));
            }
        }
        EXPECT_LT(below, 0.5) << "the pet reaches far below the ground";

        EXPECT_LT(edgeAlpha(opened), 0.1) << "the picture cuts the pet off";

        const auto [lockedDark, lockedColours] = paletteOf(locked);
        const std::size_t openedColours = paletteOf(opened).colours;
        EXPECT_GT(lockedDark, 0.85) << "the locked frame is no dark silhouette";
        EXPECT_LE(lockedColours, 24u) << "the locked frame shows more than a silhouette";
        EXPECT_GT(openedColours, 3 * lockedColours) << "the opened frame is no colour picture";
    }
}

} // namespace
} // namespace content_test
