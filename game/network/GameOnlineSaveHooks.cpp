/*
 * Applies an online save to the running game by passing each value on to the game object, its
 * stadium parts or the static state of the menus and banner. The building screen, seat grid and
 * city are looked up on each call and may be absent, in which case that call does nothing. Calls
 * that make seats or visitors finish by hiding the seats again when the grid is not shown.
 */
#include "network/GameOnlineSaveHooks.h"

#include "gameplay/City.h"
#include "gameplay/Game.h"
#include "gameplay/PlayerBaner.h"
#include "gameplay/SeatGrid.h"
#include "gui/BuildingGUI.h"
#include "gui/MultiplayerGUI.h"

void GameOnlineSaveHooks::SetBannerLook(const BannerLook& look) {
    // The frames and the holder go to the online menu's statics and the colours to the banner's,
    // so the look can be set with no screen open.
    MultiplayerGUI::SetDecoFrame(look.decoFrame);
    MultiplayerGUI::SetIconFrame(look.iconFrame);
    MultiplayerGUI::SetOuterFrame(look.outerFrame);
    MultiplayerGUI::SetHolderId(look.holderId);
    PlayerBaner::SetBgColor(look.bgColor);
    PlayerBaner::SetBgDecoColor(look.bgDecoColor);
    PlayerBaner::SetIconColor(look.iconColor);
    PlayerBaner::SetOuterColor(look.outerColor);
}

std::uint32_t GameOnlineSaveHooks::GetCitySaveVersion() {
    return m_game.GetCitySaveVersion(false);
}

void GameOnlineSaveHooks::SetCitySaveVersion(std::uint32_t version) {
    m_game.SetCitySaveVersion(version);
}

void GameOnlineSaveHooks::CloseBuildingScreen() {
    // As the building screen's own close: a new local round, which closes every screen. The
    // round start uploads nothing.
    if (BuildingGUI* building = m_game.GetBuildingGUI()) {
        // The server's stadium replaces this one: closing must not upload the old one over it.
        building->CloseWithoutUpload();
        m_game.GameMode_(Game::LOCAL_PLAY);
    }
}

void GameOnlineSaveHooks::DestroySeats() {
    if (SeatGrid* grid = m_game.GetSeatGrid()) {
        grid->DestroySeats_();
    }
}

void GameOnlineSaveHooks::CreateSeats(const StadiumSeatList& list) {
    if (SeatGrid* grid = m_game.GetSeatGrid()) {
        grid->CreateFromData(list);
        // Newly made seats could otherwise appear in the middle of online play.
        KeepSeatsHidden();
    }
}

void GameOnlineSaveHooks::SetCityLevel(int level) {
    if (City* city = m_game.GetCity()) {
        // Decided at the moment of the call: a level that arrives during online play is only
        // stored, while outside it the city takes the level on at once.
        if (MultiplayerGUI::IsInOnlineGame()) {
            city->StoreLvl(level);
        } else {
            city->SetLvl(level);
        }
    }
}

void GameOnlineSaveHooks::SetGridLevel(int level) {
    if (SeatGrid* grid = m_game.GetSeatGrid()) {
        grid->SetLevel(level);
    }
}

void GameOnlineSaveHooks::RecalcHolders() {
    if (SeatGrid* grid = m_game.GetSeatGrid()) {
        grid->RecalcHolders();
    }
}

void GameOnlineSaveHooks::NewSeatVisitors() {
    if (SeatGrid* grid = m_game.GetSeatGrid()) {
        // A new set of visitors can bring seats into view just as new seats can, so the same
        // hiding step follows.
        grid->NewGame();
        KeepSeatsHidden();
    }
}

void GameOnlineSaveHooks::KeepSeatsHidden() {
    SeatGrid* grid = m_game.GetSeatGrid();
    // A grid that is shown is left alone, so this can follow any change to the seats without
    // checking first.
    if (grid != nullptr && !grid->IsShown()) {
        grid->HideSeats();
    }
}

void GameOnlineSaveHooks::SaveGame() {
    m_game.SaveGame(false);
}

void GameOnlineSaveHooks::SetTutorialShown() {
    m_game.SetTutorialShown();
}

int GameOnlineSaveHooks::GetTopScore() {
    return m_game.GetTopScore();
}

void GameOnlineSaveHooks::SetTopScore(int score) {
    m_game.SetTopScore(score);
}

// The game's save version is separate from the stadium's, which has its own pair of calls above;
// setting one leaves the other to its own call.
std::uint32_t GameOnlineSaveHooks::GetSaveVersion() {
    return m_game.GetSaveVersion();
}

void GameOnlineSaveHooks::SetSaveVersion(std::uint32_t version) {
    m_game.SetSaveVersion(version);
}

// Coins, crystals, characters, pets and banner parts go through static loaders of Game rather than
// through m_game, unlike the scores and versions above.
void GameOnlineSaveHooks::LoadCoins(int coins) {
    Game::LoadCoinsFromOnlineSave(coins);
}

void GameOnlineSaveHooks::LoadCrystals(int crystals) {
    Game::LoadCrystalsFromOnlineSave(crystals);
}

void GameOnlineSaveHooks::LoadChars(const std::string& list) {
    Game::LoadCharsFromOnlineSave(list);
}

void GameOnlineSaveHooks::LoadPets(const std::string& list) {
    Game::LoadPetsFromOnlineSave(list);
}

void GameOnlineSaveHooks::LoadBannerParts(const std::string& list) {
    Game::LoadOpenedBanerPartsFromOnlineSave(list);
}

void GameOnlineSaveHooks::SetMyRank(int rank) {
    MultiplayerGUI::SetMyRank(rank);
}

void GameOnlineSaveHooks::OnlineSaveMerged() {
    m_game.OnlineSaveMerged();
}
