#pragma once

#include "gameplay/Players/BasePlayer.h"

/// The character of skin id `ARLEKINO_SKIN`: its arrows shed cards.
class Arlekino : public BasePlayer {
public:
    Arlekino();
};
