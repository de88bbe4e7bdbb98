/*
 * Hands the roster row of DEADGIRL_SKIN to Apply on construction.
 */
#include "gameplay/Players/DeadGirl.h"

#include "gameplay/Players/CharacterRoster.h"

DeadGirl::DeadGirl() {
    Apply(CharacterRoster::Get(DEADGIRL_SKIN));
}
