#pragma once

#include "gameplay/Players/BasePlayer.h"

/// The character of skin id `DEADGIRL_SKIN`.
class DeadGirl : public BasePlayer {
public:
    DeadGirl();
};
