#pragma once

#include "gameplay/Players/BasePlayer.h"

/// The character of skin id `NEONDARTALEC_SKIN`.
class Neondartalec : public BasePlayer {
public:
    Neondartalec();
};
