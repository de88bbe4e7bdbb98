/*
 * Answers the pets' questions about the round by looking up the `Game` hub afresh on each call. No
 * pointer to the hub is kept here, so the answers switch to the no-target values as soon as
 * `Game::Self()` gives none.
 */
#include "gameplay/Pets/GamePetHooks.h"

#include "gameplay/Game.h"
#include "gameplay/RoundTargets.h"

double GamePetHooks::GetCurrTargetX() {
    Game* game = Game::Self();
    return game != nullptr ? game->GetCurrTargetX() : RoundTargets::NO_TARGET_X;
}

double GamePetHooks::GetCurrTargetY() {
    Game* game = Game::Self();
    return game != nullptr ? game->GetCurrTargetY() : 0;
}

double GamePetHooks::GetCurrTargetHeight() {
    Game* game = Game::Self();
    return game != nullptr ? game->GetCurrTargetHeight() : 1;
}

Target* GamePetHooks::GetCurrTarget() {
    Game* game = Game::Self();
    return game != nullptr ? game->GetCurrTarget() : nullptr;
}

bool GamePetHooks::IsMultiplayerGUIOpen() {
    Game* game = Game::Self();
    return game != nullptr && game->GetMultiplayerGUI() != nullptr;
}
