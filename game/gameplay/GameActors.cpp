#include "gameplay/Game.h"

#include "Scaffold_Mobile.h"
#include "gameplay/Arrow.h"
#include "gameplay/Consts.h"
#include "gameplay/Players/BasePlayer.h"
#include "gameplay/Target.h"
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

void Game::DestroyActors() {
    if (m_player) {
        m_player->Destroy();
        m_player.reset();
    }
    m_playedSkin = NO_CHARACTER;
    m_playedPetSkin = SkinChoice::NO_PET_SKIN;
}

void Game::UpdateActors(double dt) {
    if (m_player) {
        m_player->BaseUpdate(dt);
        m_player->Update(dt);
    }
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
        if (auto* arrow = dynamic_cast<Arrow*>(it->get())) {
            arrow->SetDead();
            if (!every) {
                return;
            }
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
