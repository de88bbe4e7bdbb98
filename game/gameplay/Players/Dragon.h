#pragma once

#include "gameplay/Players/BasePlayer.h"

/// The character of skin id `DRAGON_SKIN`: its arrows drag a red trail and shed fire.
class Dragon : public BasePlayer {
public:
    Dragon();
};
