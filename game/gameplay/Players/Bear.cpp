/*
 * Fills the base player's values from roster row 4; factor 0 keeps the head from following the
 * bow.
 */
#include "gameplay/Players/Bear.h"

#include "gameplay/Players/CharacterRoster.h"

Bear::Bear() {
    Apply(CharacterRoster::Get(BEAR_SKIN));
}
