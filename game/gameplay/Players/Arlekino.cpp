/*
 * Fills the base player's values from roster row 18; factor 0 keeps the head from following the
 * bow.
 */
#include "gameplay/Players/Arlekino.h"

#include "gameplay/Players/CharacterRoster.h"

Arlekino::Arlekino() {
    Apply(CharacterRoster::Get(ARLEKINO_SKIN));
}
