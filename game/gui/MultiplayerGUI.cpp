#include "gui/MultiplayerGUI.h"

#include "gameplay/Game.h"
#include "gameplay/PlayerBaner.h"
#include "gui/IngameGUI.h"

bool MultiplayerGUI::m_inOnlinegGame = false;
BattleResultPlayerStats MultiplayerGUI::m_player1Stats;
BattleResultPlayerStats MultiplayerGUI::m_player2Stats;
int MultiplayerGUI::m_myRank = 0;
int MultiplayerGUI::m_banerBgDecoFrame = 1;
int MultiplayerGUI::m_banerIconFrame = 0;
int MultiplayerGUI::m_banerOuterFrame = 3;

MultiplayerGUI::MultiplayerGUI() : PlaceholderGUI("Online") {
    if (Game* game = Game::Self()) {
        if (IngameGUI* hud = game->GetIngameGUI()) {
            hud->SetVisible(false);
        }
        game->SetCanShoot(false);
    }
}

void MultiplayerGUI::Destroy() {
    if (Game* game = Game::Self()) {
        if (IngameGUI* hud = game->GetIngameGUI()) {
            hud->SetVisible(true);
        }
        game->SetCanShoot(true);
        game->ResetTouchBegan();
    }
    PlaceholderGUI::Destroy();
}

int MultiplayerGUI::GetHolderId() {
    return PlayerBaner::GetBanerHolderId();
}

void MultiplayerGUI::SetHolderId(int id) {
    PlayerBaner::SetHolderId(id);
}
