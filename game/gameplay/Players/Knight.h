#pragma once

#include "gameplay/Players/BasePlayer.h"

/// The character of skin id `KNIGHT_SKIN`.
class Knight : public BasePlayer {
public:
    Knight();
};
