#pragma once

#include "gameplay/Players/BasePlayer.h"

/// The character of skin id `ANIME_SKIN`: its arrows shed sparkles.
class AnimeKawaii : public BasePlayer {
public:
    AnimeKawaii();
};
