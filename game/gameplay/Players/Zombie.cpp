/*
 * Hands the roster row of ZOMBIE_SKIN to Apply on construction.
 */
#include "gameplay/Players/Zombie.h"

#include "gameplay/Players/CharacterRoster.h"

Zombie::Zombie() {
    Apply(CharacterRoster::Get(ZOMBIE_SKIN));
}
