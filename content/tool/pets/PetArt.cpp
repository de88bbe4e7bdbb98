#include "pets/PetArt.h"

#include "pets/PetRigs.h"
#include "pets/StaticPicture.h"

#include <string>

namespace content {

using namespace pets;

namespace {

// One entry of the pet roster: its pack, its skeleton and the menu pivot of its still picture
// (the game doubles the pivot and adds 50 to y).
struct RosterEntry {
    const char* pack;
    const char* skeleton;
    Rig (*make)();
    double pivotX;
    double pivotY;
};

// In catalogue order.
const RosterEntry kRoster[] = {
    {"RandomPetAnim", "random_pet", makeRandomPetRig, 18, 45},
    {"DogAnim", "dog", makeDogRig, 18, 45},
    {"CatAnim", "cat", makeCatRig, 25, 30},
    {"PigAnim", "pig", makePigRig, 36, 40},
    {"UlitkaAnim", "ulitka", makeUlitkaRig, 30, 41},
    {"GhostAnim", "ghost", makeGhostRig, 31, 46},
    {"DaemonAnim", "daemon", makeDaemonRig, 37, 58},
    {"NightPetAnim", "night_pet", makeNightPetRig, 52, 36},
    {"PonyAnim", "pony", makePonyRig, 30, 60},
    {"MonstrAnim", "monstr", makeMonstrRig, 32, 58},
    {"NoPetAnim", "no_pet", makeNoPetRig, 18, 45},
};

} // namespace

std::vector<ArtPack> makePetPacks() {
    std::vector<ArtPack> packs;
    for (const RosterEntry& e : kRoster) {
        packs.push_back(packOf(e.pack, e.make(), kFactory1Scale));
    }
    return packs;
}

std::vector<ArtPicture> makePetStaticPictures() {
    std::vector<ArtPicture> pictures;
    for (const RosterEntry& e : kRoster) {
        // The menu puts pixel (2 x pivot x, 2 x pivot y + 50) of the picture on the item's
        // place, where the live skeleton stands on its origin.
        for (ArtPicture& p :
             makeStaticPictures(e.make(), e.skeleton, 2 * e.pivotX, 2 * e.pivotY + 50)) {
            pictures.push_back(std::move(p));
        }
    }
    return pictures;
}

ArtPack makeTutorMini() {
    return packOf("TutorMini", makeTutorMiniRig(), kFactory1Scale);
}

std::vector<ArtPack> makeFactory2Packs() {
    std::vector<ArtPack> packs;
    packs.push_back(packOf("GiftmachineAnim", makeGiftMachineRig(), kFactory2Scale));
    packs.push_back(packOf("PresentAnim", makePresentRig(), kFactory2Scale));
    packs.push_back(packOf("BanerHoldersAnim", makeBannerHolderRig(), kFactory2Scale));
    return packs;
}

std::vector<ArtPack> makeFactory3Packs() {
    std::vector<ArtPack> packs;
    packs.push_back(packOf("Tutor1Anim", makeTutor1Rig(), kFactory3Scale));
    return packs;
}

} // namespace content
