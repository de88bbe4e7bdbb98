#include "gui/ScoresGUI.h"

#include "Scaffold_Mobile.h"
#include "gameplay/Game.h"
#include "gui/MultiplayerGUI.h"

#include <string>

ScoresGUI::ScoresGUI() : PlaceholderGUI("Scores") {
    const auto width = static_cast<float>(Scaffold_Mobile::GetStageWidth());
    const auto height = static_cast<float>(Scaffold_Mobile::GetStageHeight());
    AddButton("Building", width / 2 + BUTTON_WIDTH + 20, height * 0.7f, [this] {
        if (Game* game = Game::Self()) {
            game->BuildingMode();
        }
        Die();
    });
}

void ScoresGUI::Update(double dt) {
    PlaceholderGUI::Update(dt);
    // The content is read at the first update, once the round's end has raised the best.
    if (m_shown || Game::Self() == nullptr) {
        return;
    }
    m_shown = true;
    const Game& game = *Game::Self();
    SetInfo("Score " + std::to_string(game.GetCurrScore()) + "     TOP " +
            std::to_string(game.GetTopScore()));
}

void ScoresGUI::StartPlay() {
    if (Game* game = Game::Self()) {
        game->GameMode_(Game::LOCAL_PLAY);
    }
    Die();
}

void ScoresGUI::OnButton() {
    StartPlay();
    if (MultiplayerGUI::IsInOnlineGame() && Game::Self() != nullptr) {
        Game::Self()->CreateMenu(Game::MENU_MULTIPLAYER);
    }
}
