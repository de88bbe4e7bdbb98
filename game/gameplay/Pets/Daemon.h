#pragma once

#include "gameplay/Pets/BasePet.h"

/// The pet of skin id `DAEMON_SKIN`: the little devil; it stands with its own "idle" animation.
class Daemon : public BasePet {
public:
    Daemon();
    void PlayIdleAnim() override;
};
