#pragma once

#include "gameplay/Pets/BasePet.h"

/// The pet of skin id `ULITKA_SKIN`: the snail.
class Ulitka : public BasePet {
public:
    Ulitka();
};
