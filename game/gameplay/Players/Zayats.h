#pragma once

#include "gameplay/Players/BasePlayer.h"

/// The character of skin id `ZAYATS_SKIN`.
class Zayats : public BasePlayer {
public:
    Zayats();
};
