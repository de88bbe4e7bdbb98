#pragma once

#include "gameplay/Players/BasePlayer.h"

/// The character of skin id `ZOMBIE_SKIN`: its head follows a third of the bow.
class Zombie : public BasePlayer {
public:
    Zombie();
};
