#pragma once

#include "gameplay/Pets/BasePet.h"

/// The pet of skin id `ULITKA_SKIN`: a snail whose tube smokes and which leaves a slime track,
/// walking or standing.
class Ulitka : public BasePet {
public:
    /// Seconds between smoke puffs and between slime spots (strictly more must pass).
    static constexpr double SMOKE_PERIOD = 0.1;
    static constexpr double SLIME_PERIOD = 0.5;

    Ulitka();

    /// The base's update, then the puff and spot counters.
    void Update(double dt) override;

private:
    /// One puff rising from the tube's "smoke_here" bone, in the display's parent.
    void Smoke();
    /// One slime spot under the snail on the seats layer.
    void Slime();

    double m_time1 = 0;
    double m_time2 = 0;
    bool m_reportedNoTube = false;
};
