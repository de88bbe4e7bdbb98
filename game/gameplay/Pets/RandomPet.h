#pragma once

#include "gameplay/Pets/BasePet.h"

/// The pet of skin id `RANDOM_PET_SKIN`: the menu entry for a random pet.
class RandomPet : public BasePet {
public:
    RandomPet();
};
