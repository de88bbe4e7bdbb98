#pragma once

#include "gameplay/Players/BasePlayer.h"

/// The character of skin id `RANDOM_SKIN`: the menu's random entry; never played.
class RandomChar : public BasePlayer {
public:
    RandomChar();
};
