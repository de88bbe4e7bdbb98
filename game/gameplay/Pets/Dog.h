#pragma once

#include "gameplay/Pets/BasePet.h"

/// The pet of skin id `DOG_SKIN`: the dog, also the class for ids outside the table.
class Dog : public BasePet {
public:
    Dog();
};
