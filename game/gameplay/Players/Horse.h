#pragma once

#include "gameplay/Players/BasePlayer.h"

/// The character of skin id `HORSE_SKIN`: the starting character.
class Horse : public BasePlayer {
public:
    Horse();
};
