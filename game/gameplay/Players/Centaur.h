#pragma once

#include "gameplay/Players/BasePlayer.h"

/// The character of skin id `CENTAUR_SKIN`.
class Centaur : public BasePlayer {
public:
    Centaur();
};
