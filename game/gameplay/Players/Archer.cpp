/*
 * Fills the base player's values from roster row 30, the table's last.
 */
#include "gameplay/Players/Archer.h"

#include "gameplay/Players/CharacterRoster.h"

Archer::Archer() {
    Apply(CharacterRoster::Get(ARCHER_SKIN));
}
