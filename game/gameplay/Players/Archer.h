#pragma once

#include "gameplay/Players/BasePlayer.h"

/// The character of skin id `ARCHER_SKIN`: also the character of any id outside the table.
class Archer : public BasePlayer {
public:
    Archer();
};
