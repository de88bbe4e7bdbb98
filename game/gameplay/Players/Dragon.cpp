/*
 * Hands the roster row of DRAGON_SKIN to Apply on construction.
 */
#include "gameplay/Players/Dragon.h"

#include "gameplay/Players/CharacterRoster.h"

Dragon::Dragon() {
    Apply(CharacterRoster::Get(DRAGON_SKIN));
}
