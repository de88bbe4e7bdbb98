#include "gameplay/NetPlayers.h"

#include "Scaffold_Mobile.h"
#include "gameplay/Pets/BasePet.h"
#include "gameplay/Players/BasePlayer.h"

#include <algorithm>
#include <cmath>
#include <string>

NetPlayers::~NetPlayers() {
    DestroyNetPlayers();
}

void NetPlayers::StartOnlinePlay(int skin, int petSkin) {
    m_hooks.SetInOnlineGame();
    DestroyNetPlayers();
    // The random entry and unknown ids are no character to show: the server's id is outside
    // data, and the opponent always gets a character.
    const int shown = skin >= 1 && skin < BasePlayer::TOTAL_SKINS ? skin : FALLBACK_SKIN;
    if (shown != skin) {
        Scaffold_Mobile::LogS("battle room: opponent character " + std::to_string(skin) +
                              " is none to show, " + std::to_string(shown) + " is shown");
    }
    if (std::unique_ptr<BasePlayer> player = m_hooks.CreateNetPlayer(shown)) {
        m_netPlayers.push_back(std::move(player));
    }
    if (petSkin > RANDOM_PET_SKIN) {
        if (std::unique_ptr<BasePet> pet = m_hooks.CreateNetPet(petSkin)) {
            m_netPets.push_back(std::move(pet));
        }
    }
    m_hooks.UpdateLvl(true);
    m_hooks.StartOnlineRound();
    m_hooks.CreateBaners();
    // The first target's arrival allows the first shot.
    m_hooks.SetCanShoot(false);
}

bool NetPlayers::NetPlayersShoot(double angle) {
    if (m_netPlayers.empty()) {
        Scaffold_Mobile::LogS("relayed shot: no opponent on the field, dropped");
        return false;
    }
    if (m_shotReplayed) {
        Scaffold_Mobile::LogS("relayed shot: the opponent has shot at this target, dropped");
        return false;
    }
    if (!std::isfinite(angle)) {
        Scaffold_Mobile::LogS("relayed shot: the bow angle is no number, dropped");
        return false;
    }
    m_shotReplayed = true;
    const double held = std::clamp(angle, MIN_ANGLE, MAX_ANGLE);
    for (const std::unique_ptr<BasePlayer>& player : m_netPlayers) {
        player->ShootAtAngle(held);
    }
    return true;
}

void NetPlayers::DestroyNetPlayers() {
    for (const std::unique_ptr<BasePlayer>& player : m_netPlayers) {
        player->Destroy();
    }
    for (const std::unique_ptr<BasePet>& pet : m_netPets) {
        pet->Destroy();
    }
    m_netPlayers.clear();
    m_netPets.clear();
}

void NetPlayers::NewTarget() {
    m_allArrowsFlightEndedSent = false;
    m_shotReplayed = false;
    // The new target kills every arrow; none of them may count for its report.
    if (BasePlayer* player = m_hooks.GetPlayer()) {
        player->RemoveArrow();
    }
    for (const std::unique_ptr<BasePlayer>& other : m_netPlayers) {
        other->RemoveArrow();
    }
}

void NetPlayers::Update(double dt) {
    for (const std::unique_ptr<BasePlayer>& player : m_netPlayers) {
        player->BaseUpdate(dt);
        player->Update(dt);
    }
    for (const std::unique_ptr<BasePet>& pet : m_netPets) {
        pet->BaseUpdate(dt);
        pet->Update(dt);
    }
}

bool NetPlayers::UpdateReport() {
    BasePlayer* player = m_hooks.GetPlayer();
    if (!m_hooks.IsOnlinePlay() || player == nullptr || m_allArrowsFlightEndedSent) {
        return false;
    }
    if (!player->GetArrowFlightEnded()) {
        return false;
    }
    // An opponent that has not shot yet holds the report back.
    for (const std::unique_ptr<BasePlayer>& other : m_netPlayers) {
        if (!other->GetArrowFlightEnded()) {
            return false;
        }
    }
    m_allArrowsFlightEndedSent = true;
    player->RemoveArrow();
    for (const std::unique_ptr<BasePlayer>& other : m_netPlayers) {
        other->RemoveArrow();
    }
    m_hooks.SendArrowEndFlight();
    m_hooks.HideMMTimer();
    m_hooks.SendTargetUp();
    return true;
}
