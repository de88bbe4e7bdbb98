#pragma once

#include "gameplay/Players/BasePlayer.h"

/// The character of skin id `VIKINGGIRL_SKIN`.
class Vikinggirl : public BasePlayer {
public:
    Vikinggirl();
};
