/*
 * Holds the fixed values of the pet classes and looks them up by skin id.
 */
#include "gameplay/Pets/PetRoster.h"

// A row's place is its skin id, so rows must not be reordered; a row left out at the end would be
// zero-filled without a compile error.
const std::array<PetInfo, PetRoster::TOTAL_SKINS> PetRoster::TABLE = {{
    {"NoPet", "no_pet", "no_pet", 150, 18, 45},
    {"RandomPet", "random_pet", "random_pet", 150, 18, 45},
    {"Dog", "dog", "pet_dog", 120, 18, 45},
    {"Cat", "cat", "pet_cat", 150, 25, 30},
    {"Pig", "pig", "pet_pig", 80, 36, 40},
    {"Ulitka", "ulitka", "pet_snail", 20, 30, 41},
    {"Ghost", "ghost", "pet_ghost", 80, 31, 46},
    {"Daemon", "daemon", "pet_daemon", 150, 37, 58},
    {"NightPet", "night_pet", "pet_night", 35, 52, 36},
    {"Pony", "pony", "pet_pony", 25, 30, 60},
    {"Monstr", "monstr", "pet_monstr", 30, 32, 58},
}};

const PetInfo& PetRoster::Get(int skinId) {
    // Ids -1 and 11 both give row 2, the dog.
    if (skinId < 0 || skinId >= TOTAL_SKINS) {
        return TABLE[FALLBACK_SKIN];
    }
    return TABLE[static_cast<std::size_t>(skinId)];
}
