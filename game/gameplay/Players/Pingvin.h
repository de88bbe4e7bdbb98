#pragma once

#include "gameplay/Players/BasePlayer.h"

/// The character of skin id `PINGVIN_SKIN`: snow falls around it, one flake every 0.2 s
/// from just above the field.
class Pingvin : public BasePlayer {
public:
    static constexpr double SNOW_PERIOD = 0.2;

    Pingvin();

    void Update(double dt) override;

private:
    double m_particleTime = 0;
};
