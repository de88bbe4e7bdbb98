/*
 * Hands the roster row of RANDOM_SKIN to Apply on construction.
 */
#include "gameplay/Players/RandomChar.h"

#include "gameplay/Players/CharacterRoster.h"

RandomChar::RandomChar() {
    Apply(CharacterRoster::Get(RANDOM_SKIN));
}
