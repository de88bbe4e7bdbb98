#pragma once

#include "gameplay/Players/BasePlayer.h"

/// The character of skin id `ENGINEER_SKIN`.
class Engineer : public BasePlayer {
public:
    Engineer();
};
