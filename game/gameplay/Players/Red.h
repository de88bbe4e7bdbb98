#pragma once

#include "gameplay/Players/BasePlayer.h"

/// The character of skin id `RED_SKIN`.
class Red : public BasePlayer {
public:
    Red();
};
