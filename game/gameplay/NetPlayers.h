#pragma once

#include "gameplay/NetPlayHooks.h"
#include "gameplay/Pets/BasePet.h"
#include "gameplay/Players/BasePlayer.h"

#include <memory>
#include <vector>

/// The opponent of an online battle on the field, as the hub keeps it: the opponent's character
/// and pet, the replay of the shots the server relays (one per target), and the end-of-flight
/// report, sent once per target when the player's arrow and the opponent's have both ended.
class NetPlayers {
public:
    /// The pet skin of the random entry; only ids above it are pets of the opponent's.
    static constexpr int RANDOM_PET_SKIN = 1;
    /// The character shown for an opponent skin outside 1 to 30.
    static constexpr int FALLBACK_SKIN = 30;
    /// Relayed bow angles are held inside these degrees (straight up; after an automatic shot).
    static constexpr double MIN_ANGLE = -90;
    static constexpr double MAX_ANGLE = 1.5;

    explicit NetPlayers(NetPlayHooks& hooks) : m_hooks(hooks) {}
    ~NetPlayers();
    NetPlayers(const NetPlayers&) = delete;
    NetPlayers& operator=(const NetPlayers&) = delete;

    /// Starts the battle: the online state, the opponent (removing one left from before), its
    /// pet for skins above 1, the arena look, the online round, both banners, shooting blocked.
    void StartOnlinePlay(int skin, int petSkin);
    /// Every opponent character replays a shot at `angle` (held inside −90 to 1.5). Only one
    /// shot per target is replayed, and only with an opponent on the field; false (and a log
    /// line) for a shot dropped.
    bool NetPlayersShoot(double angle);
    /// Destroys every opponent character, then every opponent pet.
    void DestroyNetPlayers();
    /// A new online target: the report and the shot are armed again, and the characters forget
    /// the arrows of the last target.
    void NewTarget();
    /// The opponent's characters, then its pets, once per frame.
    void Update(double dt);
    /// The end-of-flight report of the frame; true when it went out in this call.
    bool UpdateReport();

    const std::vector<std::unique_ptr<BasePlayer>>& GetNetPlayers() const { return m_netPlayers; }
    const std::vector<std::unique_ptr<BasePet>>& GetNetPets() const { return m_netPets; }
    bool GetReportSent() const { return m_allArrowsFlightEndedSent; }

private:
    NetPlayHooks& m_hooks;
    std::vector<std::unique_ptr<BasePlayer>> m_netPlayers;
    std::vector<std::unique_ptr<BasePet>> m_netPets;
    bool m_allArrowsFlightEndedSent = false;
    bool m_shotReplayed = false;
};
