/*
 * Hands the roster row of ENGINEER_SKIN to Apply on construction.
 */
#include "gameplay/Players/Engineer.h"

#include "gameplay/Players/CharacterRoster.h"

Engineer::Engineer() {
    Apply(CharacterRoster::Get(ENGINEER_SKIN));
}
