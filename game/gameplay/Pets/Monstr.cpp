/*
 * Fills the base pet with the roster row of `MONSTR_SKIN`.
 */
#include "gameplay/Pets/Monstr.h"

#include "gameplay/Pets/PetRoster.h"

Monstr::Monstr() {
    Apply(PetRoster::Get(MONSTR_SKIN));
}
