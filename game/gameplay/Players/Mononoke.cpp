/*
 * Hands the roster row of MONONOKE_SKIN to Apply on construction.
 */
#include "gameplay/Players/Mononoke.h"

#include "gameplay/Players/CharacterRoster.h"

Mononoke::Mononoke() {
    Apply(CharacterRoster::Get(MONONOKE_SKIN));
}
