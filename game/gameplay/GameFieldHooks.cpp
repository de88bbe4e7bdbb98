#include "gameplay/GameFieldHooks.h"

#include "gameplay/Game.h"
#include "gameplay/Pets/BasePet.h"
#include "gui/IngameGUI.h"
#include "gui/MultiplayerGUI.h"
#include "network/Net.h"

#include <algorithm>

int GameFieldHooks::GetCurrScore() const {
    return Game::Self() != nullptr ? Game::Self()->GetCurrScore() : 0;
}

// End() updates this value after the scores screen is made, so during a round it is still the best
// from before that round.
int GameFieldHooks::GetOldTopScore() const {
    return Game::GetOldTopScore();
}

// Not the opposite of IsLocalPlay(): without a hub both are false.
bool GameFieldHooks::IsOnlinePlay() const {
    return Game::Self() != nullptr && Game::Self()->GetPlayMode() == Game::ONLINE_PLAY;
}

void GameFieldHooks::SetCanShoot(bool canShoot) {
    if (Game* game = Game::Self()) {
        game->SetCanShoot(canShoot);
    }
}

void GameFieldHooks::IncScore() {
    if (Game* game = Game::Self()) {
        game->IncScore();
    }
}

void GameFieldHooks::HideRecordTextOnTargets() {
    if (Game* game = Game::Self()) {
        game->HideRecordTextOnTargets();
    }
}

void GameFieldHooks::NeedNewTarget() {
    if (Game* game = Game::Self()) {
        game->NeedNewTarget();
    }
}

void GameFieldHooks::OnTargetDestroyed(Target& target) {
    if (Game* game = Game::Self()) {
        if (BasePet* pet = game->GetPet()) {
            pet->OnTargetDestroyed(target);
        }
    }
}

// With false, a local round loses at most one arrow, the newest that is neither dead nor in
// flight; in an online game false clears them all.
void GameFieldHooks::DestroyAllArrows(bool all) {
    if (Game* game = Game::Self()) {
        game->DestroyAllArrows(all);
    }
}

void GameFieldHooks::OnOnlineTargetMade() {
    if (Game* game = Game::Self()) {
        if (IngameGUI* hud = game->GetIngameGUI()) {
            hud->ResetMMTimer();
        }
    }
}

bool GameFieldHooks::IsInOnlineGame() const {
    return MultiplayerGUI::IsInOnlineGame();
}

bool GameFieldHooks::IsLocalPlay() const {
    return Game::Self() != nullptr && Game::Self()->GetPlayMode() == Game::LOCAL_PLAY;
}

// Returns the length of the critical chain with this hit included: 1 for the first after a reset,
// then 2.
int GameFieldHooks::ArrowCriticalHit() {
    return Game::Self() != nullptr ? Game::Self()->ArrowCriticalHit() : 0;
}

void GameFieldHooks::ArrowHit() {
    if (Game* game = Game::Self()) {
        game->ArrowHit();
    }
}

void GameFieldHooks::ResetCriticalHit() {
    if (Game* game = Game::Self()) {
        game->ResetCriticalHit();
    }
}

void GameFieldHooks::GoldTargetHit() {
    if (Game* game = Game::Self()) {
        game->GoldTargetHit();
    }
}

void GameFieldHooks::InvisTargetHit() {
    if (Game* game = Game::Self()) {
        game->InvisTargetHit();
    }
}

void GameFieldHooks::HideGoldTarget() {
    if (Game* game = Game::Self()) {
        game->HideGoldTarget();
    }
}

void GameFieldHooks::HideInvisTarget() {
    if (Game* game = Game::Self()) {
        game->HideInvisTarget();
    }
}

// Repeated calls in one round are harmless, as the hub returns early once the round has ended.
void GameFieldHooks::End() {
    if (Game* game = Game::Self()) {
        game->End();
    }
}

void GameFieldHooks::SendPlayerShoot(bool hit, double angle) {
    Net::sendPlayerShoot(hit, angle);
}

void GameFieldHooks::IncCoins(int amount, int visitorType) {
    if (Game* game = Game::Self()) {
        game->IncCoins(amount, visitorType);
    }
}

bool GameFieldHooks::IsFieldVeiled() const {
    const Game* game = Game::Self();
    if (game == nullptr) {
        return false;
    }
    const auto& screens = game->GetGUIs();
    return std::any_of(screens.begin(), screens.end(),
                       [](const auto& screen) { return screen->VeilsStage(); });
}
