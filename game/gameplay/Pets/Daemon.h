#pragma once

#include "gameplay/Pets/BasePet.h"

#include "platform/skeleton/Armature.h"

#include <string>

/// The pet of skin id `DAEMON_SKIN`: a little devil that runs under the target, teleports onto
/// it and rides it, with a sparkle at every drop and jump.
class Daemon : public BasePet {
public:
    /// Sparkles of one teleport.
    static constexpr int SPARKLES = 20;
    /// The height of a Daemon while the online menu is open: `Y_POS` − 190.
    static constexpr double MENU_Y = Y_POS - 190;
    /// Where on the target it sits: this share of half the ring's height above the ring's y.
    static constexpr double RIDE_SHARE = 0.7;

    Daemon();

    /// Placed as every pet, then it listens to its skeleton's frame events.
    void CreateForGame() override;
    void Destroy() override;
    /// The first update sends it running, also frozen; then it stays last in its layer and
    /// rides the target while standing, or stands at `MENU_Y` while the online menu is open.
    void Update(double dt) override;
    /// Drops to the ground line, plays "run" and sparkles.
    void PlayRunAnim() override;
    /// Plays "teleport1" on the ground.
    void PlayPreIdleAnim() override;
    void PlayIdleAnim() override;
    /// True once for every "teleport2_end" seen.
    bool PreIdleEnded() override;
    bool NeedPreIdle() override { return true; }
    /// Never runs merely to turn.
    bool CheckDirection(double dx) const override;
    /// The current normal target withdrawing sends it running.
    void OnTargetDestroyed(Target& target) override;
    /// 20 sparkles around (x, y − 10) on the screens layer.
    void AddTeleportEffect();

private:
    void OnFrameEvent(const std::string& label);

    bool m_preIdleEnded = false;
    platform::Armature::EventListenerId m_listener = 0;
};
