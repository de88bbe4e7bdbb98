#include "gameplay/Pets/Ghost.h"

#include "gameplay/Pets/PetRoster.h"

Ghost::Ghost() {
    Apply(PetRoster::Get(GHOST_SKIN));
}
