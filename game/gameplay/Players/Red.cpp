/*
 * Hands the roster row of RED_SKIN to Apply on construction.
 */
#include "gameplay/Players/Red.h"

#include "gameplay/Players/CharacterRoster.h"

Red::Red() {
    Apply(CharacterRoster::Get(RED_SKIN));
}
