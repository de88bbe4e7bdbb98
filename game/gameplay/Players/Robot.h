#pragma once

#include "gameplay/Players/BasePlayer.h"

/// The character of skin id `ROBOT_SKIN`.
class Robot : public BasePlayer {
public:
    Robot();
};
