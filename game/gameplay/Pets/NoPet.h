#pragma once

#include "gameplay/Pets/BasePet.h"

/// The pet of skin id `NO_PET_SKIN`: the menu entry for having no pet.
class NoPet : public BasePet {
public:
    NoPet();
};
