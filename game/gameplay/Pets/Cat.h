#pragma once

#include "gameplay/Pets/BasePet.h"

/// The pet of skin id `CAT_SKIN`: the cat.
class Cat : public BasePet {
public:
    Cat();
};
