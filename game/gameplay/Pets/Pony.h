#pragma once

#include "gameplay/Pets/BasePet.h"

/// The pet of skin id `PONY_SKIN`: the unicorn.
class Pony : public BasePet {
public:
    Pony();
};
