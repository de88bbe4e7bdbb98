#pragma once

#include "gameplay/NetPlayHooks.h"

/// The hub's answers to what an online battle on the field asks. Every answer goes through the
/// single hub; without one nothing is made and requests do nothing.
class GameNetPlayHooks : public NetPlayHooks {
public:
    /// The opponent's skeleton is drawn this far right of and above the player's (px); its
    /// boxes, and so its arrows' start, are the player's.
    static constexpr double NET_PLAYER_DX = 80;
    static constexpr double NET_PLAYER_DY = -10;
    /// The opponent's pet is placed this much higher (px).
    static constexpr double NET_PET_DY = -10;

    void SetInOnlineGame() override;
    std::unique_ptr<BasePlayer> CreateNetPlayer(int skin) override;
    std::unique_ptr<BasePet> CreateNetPet(int skin) override;
    void UpdateLvl(bool arena) override;
    void StartOnlineRound() override;
    void CreateBaners() override;
    void SetCanShoot(bool canShoot) override;
    bool IsOnlinePlay() const override;
    BasePlayer* GetPlayer() const override;
    void SendArrowEndFlight() override;
    void HideMMTimer() override;
    void SendTargetUp() override;
};
