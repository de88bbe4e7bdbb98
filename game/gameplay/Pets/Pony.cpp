#include "gameplay/Pets/Pony.h"

#include "gameplay/Pets/PetRoster.h"

Pony::Pony() {
    Apply(PetRoster::Get(PONY_SKIN));
}
