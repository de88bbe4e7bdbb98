#pragma once

#include "gameplay/Pets/BasePet.h"

/// The pet of skin id `MONSTR_SKIN`: the monster.
class Monstr : public BasePet {
public:
    Monstr();
};
