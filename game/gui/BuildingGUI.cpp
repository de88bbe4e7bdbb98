#include "gui/BuildingGUI.h"

#include "Scaffold_Mobile.h"
#include "gameplay/Consts.h"
#include "gameplay/Game.h"
#include "gui/SharePicture.h"
#include "sounds/SoundManager.h"

BuildingGUI::BuildingGUI() : PlaceholderGUI("building", "Stadium building", "Exit") {
    if (Game* game = Game::Self()) {
        game->DestroyAllArrows(true);
    }
    const auto height = static_cast<float>(Scaffold_Mobile::GetStageHeight());
    AddButton("Share", SHARE_BUTTON_X, height * 0.7f, [this] {
        reportShare();
    })->SetReleaseSound(false);
}

void BuildingGUI::Update(double dt) {
    PlaceholderGUI::Update(dt);
    if (m_shareFrameCount > 0 && --m_shareFrameCount == 0) {
        m_shareScreenshot = {};
        m_shareFrameCount = -1;
    }
}

void BuildingGUI::reportShare() {
    platform::Bitmap picture;
    if (Game* game = Game::Self()) {
        GetContainer().setVisible(false);
        picture = game->GetScreenshoot();
        GetContainer().setVisible(true);
    }
    m_shareFrameCount = SHARE_PICTURE_FRAMES;
    m_shareScreenshot = std::move(picture);
    SharePicture::WriteAndShare(m_shareScreenshot, Consts::SHARE_SCREEN_NAME, SHARE_TEXT);
    SoundManager::PlayButtonUp();
}

void BuildingGUI::Destroy() {
    if (Game* game = Game::Self()) {
        game->NullBuildingGui();
    }
    PlaceholderGUI::Destroy();
}
