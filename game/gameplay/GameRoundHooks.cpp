#include "gameplay/GameRoundHooks.h"

#include "Scaffold_Mobile.h"
#include "gameplay/Game.h"
#include "gameplay/SeatGrid.h"
#include "gui/MultiplayerGUI.h"

// Every answer goes through the single hub; without one the round reads as empty and
// requests do nothing.

int GameRoundHooks::GetCurrScore() const {
    return Game::Self() != nullptr ? Game::Self()->GetCurrScore() : 0;
}

int GameRoundHooks::GetCrystalsCount() const {
    return Game::Self() != nullptr ? Game::Self()->GetTotalCrystals() : 0;
}

int GameRoundHooks::GetShownCoins() const {
    return Game::Self() != nullptr ? Game::Self()->GetShownWallet() : 0;
}

int GameRoundHooks::GetTimerHitCounter() const {
    return Game::Self() != nullptr ? Game::Self()->GetTimerHitCounter() : 0;
}

// Falls to 0 when the hit window closes and stays there until the next hit reopens it.
double GameRoundHooks::GetTimerEventTimeLeft() const {
    return Game::Self() != nullptr ? Game::Self()->GetTimerEventTimeLeft() : 0;
}

bool GameRoundHooks::AnyTimerEvents() const {
    return Game::Self() != nullptr && Game::Self()->AnyTimerEvents();
}

bool GameRoundHooks::IsInOnlineGame() const {
    return MultiplayerGUI::IsInOnlineGame();
}

bool GameRoundHooks::IsBuildingOpen() const {
    return Game::Self() != nullptr && Game::Self()->GetBuildingGUI() != nullptr;
}

float GameRoundHooks::GetStadiumTop() const {
    const Game* game = Game::Self();
    const SeatGrid* grid = game != nullptr ? game->GetSeatGrid() : nullptr;
    if (grid == nullptr) {
        return HudHooks::GetStadiumTop();
    }
    // The field's layers stand at the play field's offset on the stage.
    return grid->GetPos().y + static_cast<float>(Scaffold_Mobile::GetYOffset());
}

bool GameRoundHooks::GetInTutorial() const {
    return Game::Self() != nullptr && Game::Self()->GetInTutorial();
}

void GameRoundHooks::SetCanShoot(bool canShoot) {
    if (Game* game = Game::Self()) {
        game->SetCanShoot(canShoot);
    }
}

// Page 0 opens the player page, as CreateMenu() decides.
void GameRoundHooks::OpenSkins(int page) {
    if (Game* game = Game::Self()) {
        game->CreateMenu(Game::MENU_SKINS, page);
    }
}

// This closes the HUD that makes the call and opens a new one. The old HUD waits in m_closedGuis,
// so its handler can still return.
void GameRoundHooks::BuildingMode() {
    if (Game* game = Game::Self()) {
        game->BuildingMode();
    }
}

void GameRoundHooks::OpenMultiplayer() {
    if (Game* game = Game::Self()) {
        game->CreateMenu(Game::MENU_MULTIPLAYER);
    }
}

void GameRoundHooks::ResetHitCounter() {
    if (Game* game = Game::Self()) {
        game->ResetHitCounter();
    }
}
