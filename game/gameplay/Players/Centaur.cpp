/*
 * Fills the base player's values from roster row 12; the head turns half as far as the bow.
 */
#include "gameplay/Players/Centaur.h"

#include "gameplay/Players/CharacterRoster.h"

Centaur::Centaur() {
    Apply(CharacterRoster::Get(CENTAUR_SKIN));
}
