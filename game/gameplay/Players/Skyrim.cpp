/*
 * Hands the roster row of SKYRIM_SKIN to Apply on construction.
 */
#include "gameplay/Players/Skyrim.h"

#include "gameplay/Players/CharacterRoster.h"

Skyrim::Skyrim() {
    Apply(CharacterRoster::Get(SKYRIM_SKIN));
}
