/*
 * Hands the roster row of TRAXES_SKIN to Apply on construction.
 */
#include "gameplay/Players/Traxes.h"

#include "gameplay/Players/CharacterRoster.h"

Traxes::Traxes() {
    Apply(CharacterRoster::Get(TRAXES_SKIN));
}
