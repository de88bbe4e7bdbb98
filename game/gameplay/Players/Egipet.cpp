/*
 * Hands the roster row of EGIPET_SKIN to Apply on construction.
 */
#include "gameplay/Players/Egipet.h"

#include "gameplay/Players/CharacterRoster.h"

Egipet::Egipet() {
    Apply(CharacterRoster::Get(EGIPET_SKIN));
}
