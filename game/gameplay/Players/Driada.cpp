/*
 * Hands the roster row of DRIADA_SKIN to Apply on construction.
 */
#include "gameplay/Players/Driada.h"

#include "gameplay/Players/CharacterRoster.h"

Driada::Driada() {
    Apply(CharacterRoster::Get(DRIADA_SKIN));
}
