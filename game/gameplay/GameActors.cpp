#include "gameplay/Game.h"

#include "Scaffold_Mobile.h"
#include "gameplay/Arrow.h"
#include "gameplay/Consts.h"
#include "gameplay/NetPlayers.h"
#include "gameplay/Pets/BasePet.h"
#include "gameplay/Players/BasePlayer.h"
#include "gameplay/Target.h"
#include "gameplay/utils/DestroyOwned.h"
#include "gui/MultiplayerGUI.h"

#include "platform/services/Analytics.h"

#include <string>

void Game::MakeActors(int playMode) {
    const bool local = playMode == LOCAL_PLAY;
    // A random choice plays the current pick in local play and draws the next; an online
    // battle plays the pick of the last local round, which the battle search announced.
    if (m_skins.IsRandomPetChosen()) {
        if (local) {
            m_playedPetSkin = m_skins.GetPetSkin();
            NextRandomPetSkin();
        } else {
            m_playedPetSkin = m_skins.GetPrevRandomPetSkin();
        }
    } else {
        m_playedPetSkin = m_skins.GetPetSkin();
    }
    MakePet();

    int skin = m_skins.GetPlayerSkin();
    if (m_skins.IsRandomSkinChosen()) {
        if (local) {
            NextRandomSkin();
        } else {
            skin = m_skins.GetPrevRandomPlayerSkin();
        }
    }
    m_player = BasePlayer::CreatePlayer(skin);
    m_playedSkin = skin;
    if (platform::Analytics* tracker = Scaffold_Mobile::Tracker()) {
        tracker->event(Consts::CHARS_PLAYED_EVENT, std::to_string(skin));
    }
    m_player->SetId(Scaffold_Mobile::GetPlayerId());
    m_player->CreateForGame();
}

void Game::MakePet() {
    const int id = m_playedPetSkin;
    if (id == SkinChoice::NO_PET_SKIN) {
        if (m_skins.IsRandomPetChosen()) {
            Scaffold_Mobile::LogS("random pet: no pet of the player's own to pick, none placed");
        }
        return;
    }
    if (id < SkinChoice::FIRST_REAL_PET || id >= BasePet::TOTAL_SKINS) {
        // Only a real pet goes on the field; the menu entries and unknown ids place none.
        Scaffold_Mobile::LogS("pet id " + std::to_string(id) + " is no pet to play, none placed");
        m_playedPetSkin = SkinChoice::NO_PET_SKIN;
        return;
    }
    m_pet = BasePet::CreatePet(id);
    m_pet->CreateForGame();
}

void Game::SetPet(std::unique_ptr<BasePet> pet) {
    if (m_pet) {
        m_pet->Destroy();
    }
    m_pet = std::move(pet);
}

void Game::DestroyActors() {
    DestroyOwned(m_player);
    DestroyOwned(m_pet);
    m_playedSkin = NO_CHARACTER;
    m_playedPetSkin = SkinChoice::NO_PET_SKIN;
}

void Game::UpdateActors(double dt) {
    if (m_player) {
        m_player->BaseUpdate(dt);
        m_player->Update(dt);
    }
    if (m_pet) {
        m_pet->BaseUpdate(dt);
        m_pet->Update(dt);
    }
    m_netPlayers->Update(dt);
}

void Game::SetPlayerInAim(bool aim, bool shoot) {
    if (m_player) {
        m_player->SetInAim(aim, shoot);
    }
}

bool Game::IsPlayerInAim() const {
    return m_player && m_player->IsInAim();
}

void Game::DestroyAllArrows(bool all) {
    const bool every = all || MultiplayerGUI::IsInOnlineGame();
    for (auto it = m_objects.rbegin(); it != m_objects.rend(); ++it) {
        auto* arrow = dynamic_cast<Arrow*>(it->get());
        if (arrow == nullptr) {
            continue;
        }
        if (every) {
            arrow->SetDead();
            continue;
        }
        // A new target takes the newest arrow that is done: one shot while the last target
        // was still withdrawing is in the air, and must not vanish mid-flight.
        if (!arrow->IsDead() && !arrow->IsInFlight()) {
            arrow->SetDead();
            return;
        }
    }
}

int Game::GetLiveArrowCount() const {
    int count = 0;
    for (const auto& object : m_objects) {
        if (dynamic_cast<const Arrow*>(object.get()) != nullptr && !object->IsDead()) {
            ++count;
        }
    }
    return count;
}

int Game::GetLiveTargetCount() const {
    int count = 0;
    for (const auto& object : m_objects) {
        if (dynamic_cast<const Target*>(object.get()) != nullptr && !object->IsDead()) {
            ++count;
        }
    }
    return count;
}

void Game::StartOnlinePlay(int skin, int petSkin) {
    m_netPlayers->StartOnlinePlay(skin, petSkin);
}

bool Game::NetPlayersShoot(double angle) {
    return m_netPlayers->NetPlayersShoot(angle);
}

void Game::DestroyNetPlayers() {
    m_netPlayers->DestroyNetPlayers();
}
