#pragma once

#include "gameplay/Players/BasePlayer.h"

/// The character of skin id `ADMIRAL_SKIN`.
class Admiral : public BasePlayer {
public:
    Admiral();
};
