#pragma once

#include "gameplay/HitHooks.h"
#include "gameplay/TargetHooks.h"

/// The hub's answers to what targets, their placement, the contact rules and the coin pop-ups
/// ask of the round. Every answer goes through the single hub; without one the round reads as
/// empty and requests do nothing.
class GameFieldHooks : public TargetHooks, public HitHooks {
public:
    int GetCurrScore() const override;
    int GetOldTopScore() const override;
    bool IsOnlinePlay() const override;
    void SetCanShoot(bool canShoot) override;
    void IncScore() override;
    void HideRecordTextOnTargets() override;
    bool IsFieldVeiled() const override;
    void NeedNewTarget() override;
    void OnTargetDestroyed(Target& target) override;
    void DestroyAllArrows(bool all) override;
    void OnOnlineTargetMade() override;

    bool IsInOnlineGame() const override;
    bool IsLocalPlay() const override;
    int ArrowCriticalHit() override;
    void ArrowHit() override;
    void ResetCriticalHit() override;
    void GoldTargetHit() override;
    void InvisTargetHit() override;
    void HideGoldTarget() override;
    void HideInvisTarget() override;
    void End() override;
    void SendPlayerShoot(bool hit, double angle) override;
    void IncCoins(int amount, int visitorType) override;
};
