/*
 * Fills the base pet with the roster row of `PIG_SKIN`.
 */
#include "gameplay/Pets/Pig.h"

#include "gameplay/Pets/PetRoster.h"

Pig::Pig() {
    Apply(PetRoster::Get(PIG_SKIN));
}
