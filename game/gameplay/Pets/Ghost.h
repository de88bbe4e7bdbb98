#pragma once

#include "gameplay/Pets/BasePet.h"

/// The pet of skin id `GHOST_SKIN`: the ghost.
class Ghost : public BasePet {
public:
    Ghost();
};
