#pragma once

#include "gameplay/Players/BasePlayer.h"

/// The character of skin id `GOBLINS_SKIN`.
class Goblins : public BasePlayer {
public:
    Goblins();
};
