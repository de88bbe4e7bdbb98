/*
 * Fills the base pet with the roster row of `DOG_SKIN`.
 */
#include "gameplay/Pets/Dog.h"

#include "gameplay/Pets/PetRoster.h"

Dog::Dog() {
    Apply(PetRoster::Get(DOG_SKIN));
}
