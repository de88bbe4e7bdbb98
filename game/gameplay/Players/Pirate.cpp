/*
 * Hands the roster row of PIRATE_SKIN to Apply on construction.
 */
#include "gameplay/Players/Pirate.h"

#include "gameplay/Players/CharacterRoster.h"

Pirate::Pirate() {
    Apply(CharacterRoster::Get(PIRATE_SKIN));
}
