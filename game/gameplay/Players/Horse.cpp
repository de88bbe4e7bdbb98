/*
 * Hands the roster row of HORSE_SKIN to Apply on construction.
 */
#include "gameplay/Players/Horse.h"

#include "gameplay/Players/CharacterRoster.h"

Horse::Horse() {
    Apply(CharacterRoster::Get(HORSE_SKIN));
}
