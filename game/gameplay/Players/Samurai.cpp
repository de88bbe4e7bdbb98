/*
 * Hands the roster row of SAMURAI_SKIN to Apply on construction.
 */
#include "gameplay/Players/Samurai.h"

#include "gameplay/Players/CharacterRoster.h"

Samurai::Samurai() {
    Apply(CharacterRoster::Get(SAMURAI_SKIN));
}
