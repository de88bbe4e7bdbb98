/*
 * Hands the roster row of KNIGHT_SKIN to Apply on construction.
 */
#include "gameplay/Players/Knight.h"

#include "gameplay/Players/CharacterRoster.h"

Knight::Knight() {
    Apply(CharacterRoster::Get(KNIGHT_SKIN));
}
