#pragma once

/// What the hit rules and the coin pop-ups ask of the round around them. The hub answers
/// through `GameRoundHooks`; tests give a recording fake.
class HitHooks {
public:
    virtual ~HitHooks() = default;

    /// True from a battle's start until the player leaves the online menu.
    virtual bool IsInOnlineGame() const = 0;
    /// True when the round is a single-player round (not a battle).
    virtual bool IsLocalPlay() const = 0;
    /// A critical hit: one more in the run; returns the run's new length.
    virtual int ArrowCriticalHit() = 0;
    /// A scored hit: the hit chain and its window.
    virtual void ArrowHit() = 0;
    virtual void ResetCriticalHit() = 0;
    virtual void GoldTargetHit() = 0;
    virtual void InvisTargetHit() = 0;
    /// Drops the extra target, if any, and forgets it.
    virtual void HideGoldTarget() = 0;
    virtual void HideInvisTarget() = 0;
    /// The local round's miss.
    virtual void End() = 0;
    /// Reports the local player's shot to the server.
    virtual void SendPlayerShoot(bool hit, double angle) = 0;
    /// Credits round coins of a visitor type (0: the player's own hits).
    virtual void IncCoins(int amount, int visitorType) = 0;
};
