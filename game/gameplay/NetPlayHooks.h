#pragma once

#include <memory>

class BasePet;
class BasePlayer;

/// What an online battle on the field asks of the hub around it. The hub answers through
/// `GameNetPlayHooks`; tests give a recording fake.
class NetPlayHooks {
public:
    virtual ~NetPlayHooks() = default;

    /// Marks the battle started (the online state).
    virtual void SetInOnlineGame() = 0;
    /// The opponent's character of `skin`, on the field and drawn beside the player's.
    virtual std::unique_ptr<BasePlayer> CreateNetPlayer(int skin) = 0;
    /// The opponent's pet of `skin`, on the field, drawn higher and marked as the opponent's.
    virtual std::unique_ptr<BasePet> CreateNetPet(int skin) = 0;
    /// The stadium's arena look (true) or its level's look.
    virtual void UpdateLvl(bool arena) = 0;
    /// Starts the round of an online battle: the player's character, a new HUD, no target.
    virtual void StartOnlineRound() = 0;
    /// Both players' banners in the arena.
    virtual void CreateBaners() = 0;
    virtual void SetCanShoot(bool canShoot) = 0;

    /// True in a round of the online play mode.
    virtual bool IsOnlinePlay() const = 0;
    /// The player's own character; none in the building mode.
    virtual BasePlayer* GetPlayer() const = 0;
    /// Queues the end-of-flight packet.
    virtual void SendArrowEndFlight() = 0;
    /// Hides the HUD's shot timer when the HUD is open.
    virtual void HideMMTimer() = 0;
    /// Sends the current target back up, if there is one.
    virtual void SendTargetUp() = 0;
};
