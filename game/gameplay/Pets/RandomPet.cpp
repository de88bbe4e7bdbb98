/*
 * Fills the base pet with the roster row of `RANDOM_PET_SKIN`.
 */
#include "gameplay/Pets/RandomPet.h"

#include "gameplay/Pets/PetRoster.h"

RandomPet::RandomPet() {
    Apply(PetRoster::Get(RANDOM_PET_SKIN));
}
