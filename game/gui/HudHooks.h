#pragma once

#include <limits>

/// What the in-round HUD reads of the round each frame and asks of it from its buttons. The
/// hub answers through `GameRoundHooks`; tests give a fake.
class HudHooks {
public:
    virtual ~HudHooks() = default;

    virtual int GetCurrScore() const = 0;
    virtual int GetCrystalsCount() const = 0;
    /// The wallet plus the round coins shown so far.
    virtual int GetShownCoins() const = 0;
    virtual int GetTimerHitCounter() const = 0;
    virtual double GetTimerEventTimeLeft() const = 0;
    /// A timer visitor sits in the stadium this round.
    virtual bool AnyTimerEvents() const = 0;
    virtual bool IsInOnlineGame() const = 0;
    /// The building screen is open.
    virtual bool IsBuildingOpen() const = 0;
    /// The player has never hit a target.
    virtual bool GetInTutorial() const = 0;
    /// The top edge of the stadium's seat rows on the stage; the counters stay above it.
    virtual float GetStadiumTop() const { return std::numeric_limits<float>::infinity(); }

    virtual void SetCanShoot(bool canShoot) = 0;
    /// Opens the selection screen on the character page (0) or the pet page.
    virtual void OpenSkins(int page) = 0;
    virtual void BuildingMode() = 0;
    virtual void OpenMultiplayer() = 0;
    /// The hit-chain count to 0.
    virtual void ResetHitCounter() = 0;
};
