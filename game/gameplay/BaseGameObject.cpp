/*
 * Hands each new field object to the hub, if one exists.
 */
#include "gameplay/BaseGameObject.h"

#include "gameplay/Game.h"

BaseGameObject::BaseGameObject() {
    if (Game* game = Game::Self()) {
        game->AddObject(this);
    }
}
