#pragma once

#include "gameplay/Players/BasePlayer.h"

/// The character of skin id `TRAXES_SKIN`: its arrows shed snow.
class Traxes : public BasePlayer {
public:
    Traxes();
};
