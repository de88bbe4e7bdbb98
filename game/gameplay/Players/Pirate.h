#pragma once

#include "gameplay/Players/BasePlayer.h"

/// The character of skin id `PIRATE_SKIN`.
class Pirate : public BasePlayer {
public:
    Pirate();
};
