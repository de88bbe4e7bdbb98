#include "gui/BuildingGUI.h"

#include "gameplay/Game.h"

BuildingGUI::BuildingGUI() : PlaceholderGUI("Stadium building", "Exit") {
    if (Game* game = Game::Self()) {
        game->DestroyAllArrows(true);
    }
}

void BuildingGUI::Destroy() {
    if (Game* game = Game::Self()) {
        game->NullBuildingGui();
    }
    PlaceholderGUI::Destroy();
}
