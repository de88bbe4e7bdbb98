// The character packs as the game reads them: every pack of the catalogue holds its
// character's rig (bones, nested hand and head skeletons, animations, the bow's "attack_end"),
// its arrow skeleton, and every character its two menu pictures standing on its menu pivot.
// Checked on the generated files, at the level of the pack format.

#include "content/GeneratedContent.h"
#include "content/PackFiles.h"
#include "content/PictureProbes.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <string>

namespace content_test {
namespace {

using nlohmann::json;

/// The catalogue's character packs in order, the skeleton each holds and its menu pivot (the
/// game shows the still picture with its pivot at (x × 2, y × 2 + 80)). The fox has no class,
/// so no menu picture.
struct CharacterPack {
    const char* pack;
    const char* skeleton;
    double pivotX;
    double pivotY;
    bool inMenu;
};

const CharacterPack kPacks[] = {
    {"HorseAnim", "horse", 54, 113, true},
    {"ArcherAnim", "archer", 74, 112, true},
    {"BearAnim", "bear", 62, 106, true},
    {"ZombiAnim", "zombie", 45, 123, true},
    {"DeadgirldAnim", "witch", 64, 121, true},
    {"SkyrimAnim", "skyrim", 62, 112, true},
    {"DementorAnim", "dementor", 80, 108, true},
    {"TraxesAnim", "traxes", 66, 110, true},
    {"CentaurAnim", "centaur", 101, 134, true},
    {"ZayatsAnim", "zayats", 51, 140, true},
    {"DragonAnim", "dragon", 82, 110, true},
    {"FoxAnim", "fox", 0, 0, false},
    {"HellthingAnim", "hellthing", 60, 113, true},
    {"RedAnim", "red", 60, 123, true},
    {"RobotAnim", "robot", 114, 131, true},
    {"ArlekinoAnim", "arlekino", 55, 124, true},
    {"GoblinsAnim", "goblins", 53, 104, true},
    {"SamuraiAnim", "samurai", 138, 131, true},
    {"SirenaAnim", "sirena", 71, 122, true},
    {"AdmiralAnim", "admiral", 114, 106, true},
    {"MononokeAnim", "mononoke", 58, 125, true},
    {"DriadaAnim", "driada", 84, 123, true},
    {"PingvinAnim", "pingvin", 104, 86, true},
    {"EngineerAnim", "engineer", 115, 125, true},
    {"EgipetAnim", "egipet", 38, 122, true},
    {"AnimeKawaiiAnim", "animekawaii", 99, 105, true},
    {"VikingGirlAnim", "vikinggirl", 64, 108, true},
    {"KnightAnim", "knight", 54, 123, true},
    {"DoctorAnim", "doctor", 66, 106, true},
    {"PirateAnim", "pirate", 107, 131, true},
    {"RandomCharAnim", "random_char", 37, 109, true},
    {"NeondartalecAnim", "neondartalec", 67, 105, true},
};

/// Factory 1 draws three atlas pixels per skeleton unit.
constexpr double kTextureScale = 3;

bool hasBone(const json& skeleton, const std::string& bone) {
    return findNamed(skeleton["bones"], bone) != nullptr;
}

/// The skeleton nested in a slot of `bone`, or "".
std::string nestedIn(const json& skeleton, const std::string& bone) {
    for (const json& slot : skeleton["slots"]) {
        if (slot.value("bone", "") == bone && slot.contains("skeleton")) {
            return slot["skeleton"];
        }
    }
    return "";
}

/// One character's pack with its skeletons looked up along the game's path.
struct Rig {
    json pack;
    const json* main = nullptr;
    const json* frontHand = nullptr;
    const json* backHand = nullptr;
    const json* head = nullptr;
    const json* headAnimation = nullptr;
    const json* arrow = nullptr;

    explicit Rig(const CharacterPack& entry)
        : pack(readSkeletonFile(std::string(entry.pack) + ".json")) {
        if (!pack.is_object() || !pack.contains("skeletons")) {
            return;
        }
        const json& all = pack["skeletons"];
        main = findNamed(all, entry.skeleton);
        arrow = findNamed(all, std::string(entry.skeleton) + "_arrow");
        if (main == nullptr) {
            return;
        }
        frontHand = findNamed(all, nestedIn(*main, "front_hand"));
        backHand = findNamed(all, nestedIn(*main, "back_hand"));
        head = findNamed(all, nestedIn(*main, "head"));
        if (head != nullptr) {
            headAnimation = findNamed(all, nestedIn(*head, "head_centered"));
        }
    }
};

void expectAnimations(const json* skeleton, std::initializer_list<const char*> names,
                      const char* what) {
    ASSERT_NE(skeleton, nullptr) << what << " is missing";
    for (const char* name : names) {
        EXPECT_NE(findNamed((*skeleton)["animations"], name), nullptr)
            << what << " '" << (*skeleton)["name"] << "' lacks the animation " << name;
    }
}

TEST(CharacterRig, EveryPackHoldsTheSkeletonsAlongTheGamesPath) {
    for (const CharacterPack& entry : kPacks) {
        SCOPED_TRACE(entry.pack);
        const Rig rig(entry);
        ASSERT_TRUE(rig.pack.is_object()) << "the pack is missing or not valid JSON";
        ASSERT_NE(rig.main, nullptr) << "no skeleton " << entry.skeleton;
        for (const char* bone : {"front_hand", "back_hand", "head"}) {
            EXPECT_TRUE(hasBone(*rig.main, bone)) << "no bone " << bone;
        }
        expectAnimations(rig.main, {"aim", "attack", "idle"}, "the main skeleton");
        expectAnimations(rig.frontHand, {"aim", "attack"}, "the bow hand's skeleton");
        expectAnimations(rig.backHand, {"aim"}, "the string hand's skeleton");
        ASSERT_NE(rig.head, nullptr) << "no skeleton in the head";
        EXPECT_TRUE(hasBone(*rig.head, "head_centered"));
        expectAnimations(rig.headAnimation, {"aim", "attack", "idle"}, "the head animation");
        EXPECT_NE(rig.arrow, nullptr) << "no arrow skeleton " << entry.skeleton << "_arrow";
    }
}

TEST(CharacterRig, HellthingsHeadAnimationCarriesBothEyes) {
    const Rig rig(kPacks[12]);
    ASSERT_STREQ(kPacks[12].skeleton, "hellthing");
    ASSERT_NE(rig.headAnimation, nullptr);
    EXPECT_TRUE(hasBone(*rig.headAnimation, "eye1_pos"));
    EXPECT_TRUE(hasBone(*rig.headAnimation, "eye2_pos"));
}

TEST(CharacterRig, EverySkeletonPlaysADefaultAnimationItHas) {
    // Nested skeletons animate on their own only through their default animation.
    for (const CharacterPack& entry : kPacks) {
        SCOPED_TRACE(entry.pack);
        const json pack = readSkeletonFile(std::string(entry.pack) + ".json");
        ASSERT_TRUE(pack.contains("skeletons"));
        for (const json& skeleton : pack["skeletons"]) {
            const std::string name = skeleton.value("defaultAnimation", "");
            EXPECT_NE(findNamed(skeleton["animations"], name), nullptr)
                << skeleton["name"] << " has no default animation it holds ('" << name << "')";
        }
    }
}

TEST(CharacterRig, TheBowsAttackRaisesAttackEndOnceBeforeItEnds) {
    // The game plays the attack over 1 s and waits for "attack_end" to allow the next shot;
    // without it the round would stall.
    for (const CharacterPack& entry : kPacks) {
        SCOPED_TRACE(entry.pack);
        const Rig rig(entry);
        ASSERT_NE(rig.frontHand, nullptr);
        const json* attack = findNamed((*rig.frontHand)["animations"], "attack");
        ASSERT_NE(attack, nullptr);
        const double duration = (*attack)["duration"];
        int raised = 0;
        for (const json& event : (*attack)["events"]) {
            if (event["name"] == "attack_end") {
                ++raised;
                EXPECT_LT(event["t"].get<double>(), duration) << "attack_end at the very end";
                EXPECT_LE(event["t"].get<double>(), 0.6);
            }
        }
        EXPECT_EQ(raised, 1);
        EXPECT_FALSE((*attack).value("loop", false)) << "a looping attack never settles";
    }
}

TEST(CharacterRig, AimIsAPoseHeldAtAnyFractionWithoutTurningTheHands) {
    // "aim" is held still at the bow's elevation (0 level .. 1 straight up): every keyed bone
    // has keys at both ends and moves smoothly between them. The game turns the hand bones
    // by the bow angle itself, so the main skeleton's aim must not turn them too.
    for (const CharacterPack& entry : kPacks) {
        SCOPED_TRACE(entry.pack);
        const Rig rig(entry);
        ASSERT_NE(rig.main, nullptr);
        for (const json* skeleton : {rig.main, rig.frontHand, rig.backHand}) {
            ASSERT_NE(skeleton, nullptr);
            const json* aim = findNamed((*skeleton)["animations"], "aim");
            ASSERT_NE(aim, nullptr);
            const double duration = (*aim)["duration"];
            EXPECT_FALSE((*aim).value("loop", false));
            for (const auto& [bone, keys] : (*aim)["bones"].items()) {
                SCOPED_TRACE((*skeleton)["name"].get<std::string>() + " bone " + bone);
                ASSERT_FALSE(keys.empty());
                EXPECT_DOUBLE_EQ(keys.front()["t"].get<double>(), 0);
                EXPECT_DOUBLE_EQ(keys.back()["t"].get<double>(), duration);
                for (const json& key : keys) {
                    EXPECT_NE(key.value("tween", "linear"), "step");
                }
            }
        }
        const json* aim = findNamed((*rig.main)["animations"], "aim");
        for (const char* hand : {"front_hand", "back_hand"}) {
            if ((*aim)["bones"].contains(hand)) {
                for (const json& key : (*aim)["bones"][hand]) {
                    EXPECT_EQ(key.value("rotation", 0.0), 0.0) << hand << " turned by aim";
                }
            }
        }
    }
}

TEST(CharacterRig, ArrowsPointAlongXWithTheTipAheadOfTheBody) {
    // The arrow skeleton follows the arrow's body and turns with its flight, like the plain
    // arrow picture, whose tip is 20 px ahead of the body.
    for (const CharacterPack& entry : kPacks) {
        SCOPED_TRACE(entry.pack);
        const Rig rig(entry);
        ASSERT_NE(rig.arrow, nullptr);
        double left = 1e9;
        double right = -1e9;
        double top = 1e9;
        double bottom = -1e9;
        for (const json& slot : (*rig.arrow)["slots"]) {
            ASSERT_TRUE(slot.contains("picture"));
            const json& frame = rig.pack["atlas"]["frames"][slot["picture"].get<std::string>()];
            const double w = frame["w"].get<double>() / kTextureScale;
            const double h = frame["h"].get<double>() / kTextureScale;
            const double x = slot.value("x", 0.0) - w * slot.value("pivotX", 0.5);
            const double y = slot.value("y", 0.0) - h * slot.value("pivotY", 0.5);
            left = std::min(left, x);
            right = std::max(right, x + w);
            top = std::min(top, y);
            bottom = std::max(bottom, y + h);
        }
        EXPECT_NEAR(right, 20, 3) << "the tip is not 20 units ahead of the origin";
        EXPECT_LT(left, -10) << "the arrow does not trail behind its body";
        EXPECT_GT(right - left, 2 * (bottom - top)) << "the arrow does not lie along +x";
        EXPECT_NEAR((top + bottom) / 2, 0, 2) << "the arrow is not level with its body";
    }
}

TEST(CharacterMenuPictures, LockedAndOpenedFramesStandOnTheMenuPivot) {
    const auto& textures = GeneratedContent::get().textures;
    for (const CharacterPack& entry : kPacks) {
        if (!entry.inMenu) {
            continue;
        }
        SCOPED_TRACE(entry.skeleton);
        const auto frames = textures.getPictures(std::string(entry.skeleton) + "_static");
        ASSERT_EQ(frames.size(), 2u) << "want frame 0 (locked) and frame 1 (opened)";
        const platform::Picture& locked = *frames[0];
        const platform::Picture& opened = *frames[1];
        EXPECT_EQ(locked.name, std::string(entry.skeleton) + "_static0000");
        EXPECT_EQ(locked.width(), opened.width());
        EXPECT_EQ(locked.height(), opened.height());

        // The feet stand on the pivot: ink just above it, none far below it.
        const int feetX = static_cast<int>(entry.pivotX * 2);
        const int feetY = static_cast<int>(entry.pivotY * 2 + 80);
        ASSERT_LT(feetX, opened.width());
        ASSERT_LT(feetY, opened.height());
        double nearFeet = 0;
        for (int dx = -12; dx <= 12; ++dx) {
            nearFeet = std::max(nearFeet, alphaAt(opened, feetX + dx, feetY - 3));
        }
        EXPECT_GT(nearFeet, 0.5) << "nothing stands on the pivot";
        EXPECT_LE(opened.height() - feetY, 12) << "the picture reaches far below the feet";

        // Nothing of the character is cut off at the left or top edge of its frame.
        EXPECT_LT(edgeAlpha(opened), 0.1) << "the picture cuts the character off";

        // Locked: one dark colour with a faint rim; opened: the character in full colour.
        const Palette lockedLook = paletteOf(locked);
        const Palette openedLook = paletteOf(opened);
        EXPECT_GT(lockedLook.darkShare, 0.85) << "the locked frame is no dark silhouette";
        EXPECT_LE(lockedLook.colours, 24u) << "the locked frame shows more than a silhouette";
        EXPECT_GT(openedLook.colours, 3 * lockedLook.colours)
            << "the opened frame is no colour picture";
    }
}

} // namespace
} // namespace content_test
