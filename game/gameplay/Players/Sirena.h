#pragma once

#include "gameplay/Players/BasePlayer.h"

/// The character of skin id `SIRENA_SKIN`.
class Sirena : public BasePlayer {
public:
    Sirena();
};
