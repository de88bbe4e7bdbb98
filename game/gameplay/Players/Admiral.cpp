/*
 * Fills the base player's values from roster row 5, whose text key differs from its skeleton name.
 */
#include "gameplay/Players/Admiral.h"

#include "gameplay/Players/CharacterRoster.h"

Admiral::Admiral() {
    Apply(CharacterRoster::Get(ADMIRAL_SKIN));
}
