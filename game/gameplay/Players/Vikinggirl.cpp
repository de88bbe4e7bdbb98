/*
 * Hands the roster row of VIKINGGIRL_SKIN to Apply on construction.
 */
#include "gameplay/Players/Vikinggirl.h"

#include "gameplay/Players/CharacterRoster.h"

Vikinggirl::Vikinggirl() {
    Apply(CharacterRoster::Get(VIKINGGIRL_SKIN));
}
