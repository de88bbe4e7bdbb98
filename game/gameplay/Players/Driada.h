#pragma once

#include "gameplay/Players/BasePlayer.h"

/// The character of skin id `DRIADA_SKIN`: its arrows shed leaves.
class Driada : public BasePlayer {
public:
    Driada();
};
