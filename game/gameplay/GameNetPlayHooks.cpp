#include "gameplay/GameNetPlayHooks.h"

#include "gameplay/City.h"
#include "gameplay/Game.h"
#include "gameplay/Pets/BasePet.h"
#include "gameplay/Players/BasePlayer.h"
#include "gameplay/Target.h"
#include "gui/IngameGUI.h"
#include "gui/MultiplayerGUI.h"
#include "network/Net.h"

void GameNetPlayHooks::SetInOnlineGame() {
    MultiplayerGUI::SetInOnlineGame();
}

std::unique_ptr<BasePlayer> GameNetPlayHooks::CreateNetPlayer(int skin) {
    if (Game::Self() == nullptr) {
        return nullptr;
    }
    std::unique_ptr<BasePlayer> player = BasePlayer::CreatePlayer(skin);
    player->CreateForGame(NET_PLAYER_DX, NET_PLAYER_DY);
    player->SetBrightness(0.1);
    return player;
}

std::unique_ptr<BasePet> GameNetPlayHooks::CreateNetPet(int skin) {
    if (Game::Self() == nullptr) {
        return nullptr;
    }
    std::unique_ptr<BasePet> pet = BasePet::CreatePet(skin);
    pet->SetCreateOffset(NET_PET_DY);
    pet->SetIsNet(true);
    pet->CreateForGame();
    return pet;
}

void GameNetPlayHooks::UpdateLvl(bool arena) {
    if (Game* game = Game::Self(); game != nullptr && game->GetCity() != nullptr) {
        game->GetCity()->UpdateLvl(arena);
    }
}

void GameNetPlayHooks::StartOnlineRound() {
    if (Game* game = Game::Self()) {
        game->GameMode_(Game::ONLINE_PLAY);
    }
}

void GameNetPlayHooks::CreateBaners() {
    if (Game* game = Game::Self(); game != nullptr && game->GetCity() != nullptr) {
        game->GetCity()->CreateBaners();
    }
}

void GameNetPlayHooks::SetCanShoot(bool canShoot) {
    if (Game* game = Game::Self()) {
        game->SetCanShoot(canShoot);
    }
}

bool GameNetPlayHooks::IsOnlinePlay() const {
    return Game::Self() != nullptr && Game::Self()->GetPlayMode() == Game::ONLINE_PLAY;
}

BasePlayer* GameNetPlayHooks::GetPlayer() const {
    return Game::Self() != nullptr ? Game::Self()->GetPlayer() : nullptr;
}

void GameNetPlayHooks::SendArrowEndFlight() {
    Net::sendArrowEndFlight();
}

void GameNetPlayHooks::HideMMTimer() {
    if (Game* game = Game::Self()) {
        if (IngameGUI* hud = game->GetIngameGUI()) {
            hud->HideMMTimer();
        }
    }
}

void GameNetPlayHooks::SendTargetUp() {
    if (Game* game = Game::Self()) {
        if (Target* target = game->GetCurrTarget()) {
            target->NeedDrop();
        }
    }
}
