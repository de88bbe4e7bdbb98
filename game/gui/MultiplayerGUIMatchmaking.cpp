// The online menu's battle modes and matchmaking: the modes the balance reaches, Play with
// its sign-in and connection gates, the delayed search, Stop, and leaving online play.

#include "gui/MultiplayerGUI.h"

#include "Scaffold_Mobile.h"
#include "gameplay/City.h"
#include "gameplay/Consts.h"
#include "gameplay/Game.h"
#include "gameplay/SeatGrid.h"
#include "gui/IngameGUI.h"
#include "network/Net.h"
#include "sounds/SoundManager.h"

#include "platform/services/Analytics.h"

#include <string>

namespace {

/// The crystals each bet asks for, by battle mode; ranked asks for none.
int Stake(int mode) {
    switch (mode) {
    case Consts::BATTLE_TYPE_BIND_1:
        return Consts::BIND_1;
    case Consts::BATTLE_TYPE_BIND_2:
        return Consts::BIND_2;
    case Consts::BATTLE_TYPE_BIND_3:
        return Consts::BIND_3;
    default:
        return 0;
    }
}

int Crystals() {
    const Game* game = Game::Self();
    return game != nullptr ? game->GetTotalCrystals() : 0;
}

} // namespace

void MultiplayerGUI::CheckModeAvaible() {
    const int crystals = Crystals();
    // Each step may lower the mode again, so one opening can go down several bets.
    if (m_mode == Consts::BATTLE_TYPE_BIND_3 && crystals < Consts::BIND_3) {
        m_mode = Consts::BATTLE_TYPE_BIND_2;
    }
    if (m_mode == Consts::BATTLE_TYPE_BIND_2 && crystals < Consts::BIND_2) {
        m_mode = Consts::BATTLE_TYPE_BIND_1;
    }
    if (m_mode == Consts::BATTLE_TYPE_BIND_1 && crystals < Consts::BIND_1) {
        m_mode = Consts::BATTLE_TYPE_RANKED;
    }
}

void MultiplayerGUI::UpdateMode(int mode) {
    if (mode < Consts::BATTLE_TYPE_RANKED || mode > Consts::BATTLE_TYPE_BIND_3) {
        return;
    }
    m_mode = mode;
    for (const auto& button : m_modeButtons) {
        button->ResetUpState();
    }
    MultiplayerModeButton& chosen = *m_modeButtons[static_cast<std::size_t>(mode - 1)];
    chosen.Select();
    const platform::ContainerPtr& box = chosen.GetContainer();
    const float centreY = box->y() + chosen.GetButton()->height() / 2;
    const float x = box->x() + chosen.GetButton()->width() + 4;
    m_marker->setPosition(x, centreY - m_marker->height() / 2);
    m_markerLocked->setPosition(x, centreY - m_markerLocked->height() / 2);
}

void MultiplayerGUI::UpdateEnoughCrystals() {
    const int crystals = Crystals();
    for (int mode = Consts::BATTLE_TYPE_BIND_1; mode <= Consts::BATTLE_TYPE_BIND_3; ++mode) {
        if (crystals < Stake(mode)) {
            m_modeButtons[static_cast<std::size_t>(mode - 1)]->Disable();
        }
    }
}

bool MultiplayerGUI::IsModeEnabled(int mode) const {
    const MultiplayerModeButton* button = GetModeButton(mode);
    return button != nullptr && button->IsEnabled();
}

const MultiplayerModeButton* MultiplayerGUI::GetModeButton(int mode) const {
    if (mode < Consts::BATTLE_TYPE_RANKED || mode > Consts::BATTLE_TYPE_BIND_3) {
        return nullptr;
    }
    return m_modeButtons[static_cast<std::size_t>(mode - 1)].get();
}

MultiplayerGUI::SearchState MultiplayerGUI::GetSearchState() const {
    if (!m_searchShown) {
        return SearchState::Idle;
    }
    return m_needFindGame ? SearchState::Waiting : SearchState::Searching;
}

void MultiplayerGUI::ShowSearching(bool searching) {
    m_searchShown = searching;
    m_stopB->setVisible(searching);
    m_playB->setVisible(!searching);
    m_marker->setVisible(!searching);
    m_markerLocked->setVisible(searching);
    for (const platform::ButtonPtr& button : {m_flagColorB, m_flagB, m_skinB, m_petB}) {
        button->setVisible(!searching);
    }
    m_searchPanel->setVisible(searching);
}

void MultiplayerGUI::Play() {
    Game* game = Game::Self();
    if (game == nullptr || m_searchShown) {
        return;
    }
    // Where the games service cannot be used, nobody can sign in: the player counts as signed
    // in.
    const bool signedIn = Scaffold_Mobile::IGNORE_GOOGLE_PLAY_API || Scaffold_Mobile::Logined();
    if (!signedIn) {
        game->CreateMenu(Game::MENU_LOGIN, 0);
        return;
    }
    if (!Net::IsConnected()) {
        game->CreateMenu(Game::MENU_SERVER_IS_OFFLINE);
        return;
    }
    for (const auto& button : m_modeButtons) {
        button->Disable();
    }
    SoundManager::PlayButtonUp();
    StartFindingGame();
    m_findGameDelay = FIND_GAME_DELAY;
    m_needFindGame = true;
    ShowSearching(true);
}

void MultiplayerGUI::UpdateFindGame(double dt) {
    // The connection's close handling dropped the search: back to idle, nothing to send.
    if (m_searchShown && !_IsInFindingGame()) {
        m_needFindGame = false;
        m_findGameDelay = 0;
        for (const auto& button : m_modeButtons) {
            button->Enable();
        }
        UpdateEnoughCrystals();
        ShowSearching(false);
        return;
    }
    if (m_findGameDelay <= 0) {
        return;
    }
    m_findGameDelay -= dt;
    if (m_findGameDelay > 0 || !m_needFindGame) {
        return;
    }
    if (!Net::IsConnected()) {
        Net::StartReconnect();
    }
    if (platform::Analytics* tracker = Scaffold_Mobile::Tracker()) {
        tracker->event(Consts::ONLINE_GAME_EVENT, "mode-" + std::to_string(m_mode));
    }
    m_needFindGame = false;
    const Game* game = Game::Self();
    if (game != nullptr) {
        Net::sendSearchBattle(game->GetPlayerSkinOrPrevRandomSkin(),
                              game->GetPetSkinOrPrevRandomSkin(), m_mode);
    }
}

void MultiplayerGUI::Stop() {
    if (!m_searchShown) {
        return;
    }
    for (const auto& button : m_modeButtons) {
        button->Enable();
    }
    UpdateEnoughCrystals();
    // Also before the search went out: the server forgets a search it never saw.
    Net::sendExitSearchBattle();
    StopFindingGame();
    ShowSearching(false);
    SetBattleIDs(NO_BATTLE_ID, NO_BATTLE_ID);
    m_needFindGame = false;
    m_findGameDelay = 0;
}

void MultiplayerGUI::Back() {
    SoundManager::PlayButtonUp();
    if (m_guiMode == CHANGE_BANER || m_guiMode == CHANGE_BANER_COLOR) {
        LeaveEditor();
        return;
    }
    if (m_guiMode != SElECT_MODE) {
        return;
    }
    if (m_crystalsLent) {
        if (Game* game = Game::Self(); game != nullptr && game->GetIngameGUI() != nullptr) {
            game->GetIngameGUI()->CrystalsCountReadd();
        }
        m_crystalsLent = false;
    }
    m_crystalsHolder->removeFromParent(true);
    ExitMultiplayerMode();
    Die();
    if (m_needNewGameOnExit) {
        m_needNewGameOnExit = false;
        // Closes every screen, this one too: nothing may follow.
        if (Game* game = Game::Self()) {
            game->GameMode_(Game::LOCAL_PLAY);
        }
    }
}

void MultiplayerGUI::ExitMultiplayerMode() {
    // The flag drops with the exit, so a room that still comes starts no battle over the
    // local round.
    if (_IsInFindingGame()) {
        Net::sendExitSearchBattle();
        StopFindingGame();
    }
    Game* game = Game::Self();
    if (game == nullptr) {
        ExitOnlineGame();
        return;
    }
    if (IngameGUI* hud = game->GetIngameGUI()) {
        hud->ShowHand();
    }
    ExitOnlineGame();
    ClearBattleIDs();
    if (City* city = game->GetCity()) {
        city->DestroyBaners();
    }
    game->DestroyNetPlayers();
    if (City* city = game->GetCity()) {
        // Draws the level a merge stored during the battle, too.
        city->UpdateLvl(false);
    }
    // The stadium's redraw covered the seats' filler tiles.
    if (SeatGrid* grid = game->GetSeatGrid()) {
        grid->RecalcHolders();
    }
}
