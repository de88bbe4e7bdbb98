#include "gui/ScoresGUI.h"

#include "Scaffold_Mobile.h"
#include "TextLocalized/TextManager.h"
#include "gameplay/Consts.h"
#include "gameplay/Game.h"
#include "gui/MultiplayerGUI.h"
#include "gui/SharePicture.h"
#include "sounds/SoundManager.h"

#include <string>

ScoresGUI::ScoresGUI() : PlaceholderGUI("scores", "Scores") {
    const auto width = static_cast<float>(Scaffold_Mobile::GetStageWidth());
    const auto height = static_cast<float>(Scaffold_Mobile::GetStageHeight());
    AddButton("Building", width / 2 + BUTTON_WIDTH + 20, height * 0.7f, [this] {
        if (Game* game = Game::Self()) {
            game->BuildingMode();
        }
        Die();
    });
    // Stands in for the share button: the screen stays out of the picture.
    AddButton("Share", SHARE_BUTTON_X, height * 0.7f, [this] {
        GetContainer().setVisible(false);
        ShareScore();
        GetContainer().setVisible(true);
    })->SetReleaseSound(false);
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

std::string ScoresGUI::GetShareText(int score, int topScore) {
    return std::to_string(score) + " " + TextManager::getText("in") + " #Fletchwyn. " +
           TextManager::getText("my_top_is") + " " + std::to_string(topScore);
}

void ScoresGUI::ShareScore() {
    if (Game* game = Game::Self()) {
        game->UpdateCharScreen();
        SharePicture::WriteAndShare(game->GetShareIcon(), Consts::SHARE_ICON_NAME,
                                    GetShareText(game->GetCurrScore(), game->GetTopScore()));
    }
    SoundManager::PlayButtonUp();
}
