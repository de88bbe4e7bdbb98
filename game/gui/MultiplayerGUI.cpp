#include "gui/MultiplayerGUI.h"

#include "Scaffold_Mobile.h"
#include "gameplay/City.h"
#include "gameplay/Consts.h"
#include "gameplay/Game.h"
#include "gameplay/PlayerBaner.h"
#include "gameplay/SeatGrid.h"
#include "gui/IngameGUI.h"
#include "network/Net.h"

#include <algorithm>
#include <cstdint>
#include <limits>

bool MultiplayerGUI::m_inFindingGame = false;
bool MultiplayerGUI::m_inOnlinegGame = false;
BattleResultPlayerStats MultiplayerGUI::m_player1Stats;
BattleResultPlayerStats MultiplayerGUI::m_player2Stats;
int MultiplayerGUI::m_myRank = 0;
int MultiplayerGUI::m_banerBgDecoFrame = 1;
int MultiplayerGUI::m_banerIconFrame = 0;
int MultiplayerGUI::m_banerOuterFrame = 3;
int MultiplayerGUI::m_battleId_1 = MultiplayerGUI::NO_BATTLE_ID;
int MultiplayerGUI::m_battleId_2 = MultiplayerGUI::NO_BATTLE_ID;

MultiplayerGUI::MultiplayerGUI() : PlaceholderGUI("online", "Online") {
    if (Game* game = Game::Self()) {
        if (IngameGUI* hud = game->GetIngameGUI()) {
            hud->SetVisible(false);
        }
        game->SetCanShoot(false);
    }
    SetInfo("Players online: ...");
    AddButton("Back", BACK_X, TOP_BUTTONS_Y, [this] { Back(); });
    AddButton("Search", SEARCH_X, TOP_BUTTONS_Y, [this] { Search(); });
    CreateBaner();
    Net::sendGetOnline();
}

void MultiplayerGUI::CreateBaner() {
    m_baner = std::make_unique<PlayerBaner>(m_banerBgDecoFrame, m_banerIconFrame, m_banerOuterFrame,
                                            m_myRank);
    m_baner->HidePlayerName();
    UpdateBanerImage();
    // Right of the title and the online count, above the button row.
    const auto width = static_cast<float>(Scaffold_Mobile::GetStageWidth());
    const auto height = static_cast<float>(Scaffold_Mobile::GetStageHeight());
    m_baner->SetPosition(width / 2 + BANER_OFFSET_X, height * BANER_TOP);
    GetContainer().addChild(m_baner->GetSprite());
}

void MultiplayerGUI::UpdateBanerImage() {
    if (m_baner) {
        m_baner->UpdateColors();
    }
}

void MultiplayerGUI::UpdateOnline(int count) {
    m_onlineCount = count;
    SetInfo("Players online: " + std::to_string(count));
}

bool MultiplayerGUI::CanPlayOnline() {
    Game* game = Game::Self();
    if (game == nullptr) {
        return false;
    }
    if (!Scaffold_Mobile::Logined()) {
        game->CreateMenu(Game::MENU_LOGIN);
        return false;
    }
    if (!Net::IsConnected()) {
        game->CreateMenu(Game::MENU_SERVER_IS_OFFLINE);
        return false;
    }
    return true;
}

void MultiplayerGUI::OnButton() {
    if (CanPlayOnline()) {
        PlaceholderGUI::OnButton();
    }
}

void MultiplayerGUI::Search() {
    if (_IsInFindingGame() || !CanPlayOnline()) {
        return;
    }
    const Game* game = Game::Self();
    StartFindingGame();
    Net::sendSearchBattle(game->GetPlayerSkinOrPrevRandomSkin(), game->GetPetSkinOrPrevRandomSkin(),
                          Consts::BATTLE_TYPE_RANKED);
    SetInfo("Searching for an opponent...");
}

void MultiplayerGUI::Back() {
    if (_IsInFindingGame()) {
        StopFindingGame();
        Net::sendExitSearchBattle();
    }
    if (Game* game = Game::Self(); game != nullptr && IsInOnlineGame()) {
        ExitOnlineGame();
        ClearBattleIDs();
        game->DestroyNetPlayers();
        if (City* city = game->GetCity()) {
            city->UpdateLvl(false);
        }
        // The stadium's redraw covered the seats' filler tiles.
        if (SeatGrid* grid = game->GetSeatGrid()) {
            grid->RecalcHolders();
        }
    }
    Die();
}

void MultiplayerGUI::Destroy() {
    if (Game* game = Game::Self()) {
        if (IngameGUI* hud = game->GetIngameGUI()) {
            hud->SetVisible(true);
        }
        game->SetCanShoot(true);
        game->ResetTouchBegan();
    }
    // A search left running would bring a room no one takes: the server is told it ended.
    if (_IsInFindingGame()) {
        StopFindingGame();
        Net::sendExitSearchBattle();
    }
    if (m_baner) {
        m_baner->Destroy();
        m_baner.reset();
    }
    PlaceholderGUI::Destroy();
}

void MultiplayerGUI::SetBattleIDs(int firstId, int secondId) {
    m_battleId_1 = firstId;
    m_battleId_2 = secondId;
}

bool MultiplayerGUI::CheckBattleIDs(int firstId, int secondId) {
    // A result must name this battle by both ids; with no room kept none is ours.
    return m_battleId_1 != NO_BATTLE_ID && m_battleId_2 != NO_BATTLE_ID &&
           firstId == m_battleId_1 && secondId == m_battleId_2;
}

void MultiplayerGUI::UpdateMyRank() {
    const std::int64_t rank = static_cast<std::int64_t>(m_myRank) + m_player1Stats.m_deltaRank;
    m_myRank = static_cast<int>(std::clamp<std::int64_t>(
        rank, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

int MultiplayerGUI::GetHolderId() {
    return PlayerBaner::GetBanerHolderId();
}

void MultiplayerGUI::SetHolderId(int id) {
    PlayerBaner::SetHolderId(id);
}
