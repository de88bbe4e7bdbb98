#pragma once

#include "gameplay/Players/BasePlayer.h"

/// The character of skin id `DEMENTOR_SKIN`: its arrows drag an opaque cyan trail.
class Dementor : public BasePlayer {
public:
    Dementor();
};
