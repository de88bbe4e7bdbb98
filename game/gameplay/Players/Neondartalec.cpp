/*
 * Hands the roster row of NEONDARTALEC_SKIN to Apply on construction.
 */
#include "gameplay/Players/Neondartalec.h"

#include "gameplay/Players/CharacterRoster.h"

Neondartalec::Neondartalec() {
    Apply(CharacterRoster::Get(NEONDARTALEC_SKIN));
}
