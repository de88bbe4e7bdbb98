#pragma once

#include "gameplay/Players/BasePlayer.h"

/// The character of skin id `SKYRIM_SKIN`: its menu picture stands in for any character without
/// one.
class Skyrim : public BasePlayer {
public:
    Skyrim();
};
