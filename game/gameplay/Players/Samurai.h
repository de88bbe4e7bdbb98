#pragma once

#include "gameplay/Players/BasePlayer.h"

/// The character of skin id `SAMURAI_SKIN`.
class Samurai : public BasePlayer {
public:
    Samurai();
};
