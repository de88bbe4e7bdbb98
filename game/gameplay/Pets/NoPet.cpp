/*
 * Fills the base pet with the roster row of `NO_PET_SKIN`.
 */
#include "gameplay/Pets/NoPet.h"

#include "gameplay/Pets/PetRoster.h"

NoPet::NoPet() {
    Apply(PetRoster::Get(NO_PET_SKIN));
}
