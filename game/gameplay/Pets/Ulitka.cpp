#include "gameplay/Pets/Ulitka.h"

#include "gameplay/Pets/PetRoster.h"

Ulitka::Ulitka() {
    Apply(PetRoster::Get(ULITKA_SKIN));
}
