#pragma once

#include "gui/HudHooks.h"

/// The hub's answers to what the in-round HUD reads of the round and asks of it.
class GameRoundHooks : public HudHooks {
public:
    int GetCurrScore() const override;
    int GetCrystalsCount() const override;
    int GetShownCoins() const override;
    int GetTimerHitCounter() const override;
    double GetTimerEventTimeLeft() const override;
    bool AnyTimerEvents() const override;
    bool IsInOnlineGame() const override;
    bool IsBuildingOpen() const override;
    bool GetInTutorial() const override;
    float GetStadiumTop() const override;

    void SetCanShoot(bool canShoot) override;
    void OpenSkins(int page) override;
    void BuildingMode() override;
    void OpenMultiplayer() override;
    void ResetHitCounter() override;
};
