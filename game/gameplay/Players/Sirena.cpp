/*
 * Hands the roster row of SIRENA_SKIN to Apply on construction.
 */
#include "gameplay/Players/Sirena.h"

#include "gameplay/Players/CharacterRoster.h"

Sirena::Sirena() {
    Apply(CharacterRoster::Get(SIRENA_SKIN));
}
