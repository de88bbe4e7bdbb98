/*
 * Hands the roster row of DEMENTOR_SKIN to Apply on construction.
 */
#include "gameplay/Players/Dementor.h"

#include "gameplay/Players/CharacterRoster.h"

Dementor::Dementor() {
    Apply(CharacterRoster::Get(DEMENTOR_SKIN));
}
