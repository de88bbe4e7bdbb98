#pragma once

#include "gameplay/Players/BasePlayer.h"

/// The character of skin id `MONONOKE_SKIN`.
class Mononoke : public BasePlayer {
public:
    Mononoke();
};
