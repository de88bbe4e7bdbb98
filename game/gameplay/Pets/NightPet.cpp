/*
 * Fills the base pet with the roster row of `NIGHT_SKIN`.
 */
#include "gameplay/Pets/NightPet.h"

#include "gameplay/Pets/PetRoster.h"

NightPet::NightPet() {
    Apply(PetRoster::Get(NIGHT_SKIN));
}
