/*
 * Hands the roster row of GOBLINS_SKIN to Apply on construction.
 */
#include "gameplay/Players/Goblins.h"

#include "gameplay/Players/CharacterRoster.h"

Goblins::Goblins() {
    Apply(CharacterRoster::Get(GOBLINS_SKIN));
}
