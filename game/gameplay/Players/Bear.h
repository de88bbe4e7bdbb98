#pragma once

#include "gameplay/Players/BasePlayer.h"

/// The character of skin id `BEAR_SKIN`.
class Bear : public BasePlayer {
public:
    Bear();
};
