#pragma once

#include "gameplay/Players/BasePlayer.h"

/// The character of skin id `HELLTHING_SKIN`: its eyes burn, each with a fire particle every
/// 0.15 s, out of step by a random start; its arrows drag a red trail.
class Hellthing : public BasePlayer {
public:
    /// Seconds between two fires of one eye.
    static constexpr double m_wait = 0.15;

    Hellthing();

    void Update(double dt) override;
    void Destroy() override;

private:
    /// One fire at the eye bone `eyeName` of the head animation.
    void Burn(const char* eyeName);

    double m_time1;
    double m_time2;
    platform::BonePtr m_headInside;
    bool m_headLooked = false;
};
