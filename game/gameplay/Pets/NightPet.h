#pragma once

#include "gameplay/Pets/BasePet.h"

/// The pet of skin id `NIGHT_SKIN`: the night flyer.
class NightPet : public BasePet {
public:
    NightPet();
};
