#pragma once

#include "gameplay/Pets/BasePet.h"

/// The pet of skin id `PIG_SKIN`: the pig.
class Pig : public BasePet {
public:
    Pig();
};
