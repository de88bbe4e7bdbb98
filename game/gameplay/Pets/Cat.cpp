/*
 * Fills a plain BasePet with the CAT_SKIN row's values.
 */
#include "gameplay/Pets/Cat.h"

#include "gameplay/Pets/PetRoster.h"

Cat::Cat() {
    Apply(PetRoster::Get(CAT_SKIN));
}
