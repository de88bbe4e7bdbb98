#pragma once

#include "gameplay/Players/BasePlayer.h"

/// The character of skin id `EGIPET_SKIN`: its arrows shed sand.
class Egipet : public BasePlayer {
public:
    Egipet();
};
