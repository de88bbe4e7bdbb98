/*
 * Changes what the player owns and keeps the counters that go into a save. Gains go to the wallet
 * or the unlock tables first, and a screen that happens to be open is told afterwards, so nothing
 * depends on a screen being there. The loaders for the server's save find the running game through
 * `Self()` and do nothing without one. Saving and loading themselves are handed to `GameSave`.
 */
#include "gameplay/Game.h"

#include "Scaffold_Mobile.h"
#include "gameplay/GameSave.h"
#include "gameplay/OpenedList.h"
#include "gameplay/utils/Saturating.h"
#include "gui/IngameGUI.h"
#include "gui/SelectCharacterGUI.h"

void Game::IncCoins(int coins, int type) {
    m_wallet.IncCoins(coins, type);
    if (IngameGUI* hud = GetIngameGUI()) {
        hud->IncCoinsAnimation(coins);
    }
}

// A `peakScale` of zero or less selects the HUD's default scale for the animation.
void Game::IncCrystals(int amount, double peakScale) {
    m_wallet.IncCrystals(amount);
    if (IngameGUI* hud = GetIngameGUI()) {
        hud->IncCrystalsAnimation(peakScale > 0 ? peakScale : IngameGUI::DEFAULT_MAX_SCALE);
    }
}

// An id that `Open` turns down ends here, so the selection screen hears only of ids that were
// accepted.
void Game::OpenChar(int id) {
    if (!m_unlocks.m_charsOpened.Open(id)) {
        return;
    }
    if (SelectCharacterGUI* screen = GetSelectCharacterGUI()) {
        screen->OpenItem(SelectCharacterGUI::PLAYER, id);
    }
}

void Game::OpenPet(int id) {
    if (!m_unlocks.m_petsOpened.Open(id)) {
        return;
    }
    if (SelectCharacterGUI* screen = GetSelectCharacterGUI()) {
        screen->OpenItem(SelectCharacterGUI::PET, id);
    }
}

bool Game::OpenOuter(int id) {
    m_unlocks.m_outersOpened.Open(id);
    return false;
}

bool Game::OpenIcon(int id) {
    m_unlocks.m_iconsOpened.Open(id);
    return false;
}

bool Game::OpenBgDeco(int id) {
    m_unlocks.m_bgDecoOpened.Open(id);
    return false;
}

bool Game::OpenHolder(int id) {
    m_unlocks.m_holdersOpened.Open(id);
    return false;
}

std::string Game::GetStrVec(const UnlockTable& table) {
    return OpenedList::Write(table);
}

namespace {

// The server's lists are outside data: pieces that name no id of the table are skipped.
void ReadServerList(const char* what, const std::string& list, UnlockTable& table) {
    if (const int skipped = OpenedList::Read(list, table); skipped > 0) {
        Scaffold_Mobile::LogS(std::string("online save: ") + what + " list had " +
                              std::to_string(skipped) + " unusable entries");
    }
}

} // namespace

// The list is read into a scratch table and its open ids are then replayed on the game. This only
// adds: a character the player has but the server's list lacks is not closed.
void Game::LoadCharsFromOnlineSave(const std::string& list) {
    if (Game* game = Self()) {
        // Through `OpenChar`, so that an open selection screen hears of each.
        UnlockTable listed(UnlockTables::TOTAL_CHAR_SKINS);
        ReadServerList("character", list, listed);
        for (int id : listed.OpenedIds()) {
            game->OpenChar(id);
        }
    }
}

void Game::LoadPetsFromOnlineSave(const std::string& list) {
    if (Game* game = Self()) {
        UnlockTable listed(UnlockTables::TOTAL_PET_SKINS);
        ReadServerList("pet", list, listed);
        for (int id : listed.OpenedIds()) {
            game->OpenPet(id);
        }
    }
}

// Banner parts are read straight into the game's own tables, without the scratch table used for
// characters and pets, since no selection screen has to be told.
void Game::LoadOpenedBanerPartsFromOnlineSave(const std::string& list) {
    if (Game* game = Self()) {
        if (!OpenedList::ReadBannerParts(list, game->m_unlocks.BannerTables())) {
            Scaffold_Mobile::LogS("online save: banner parts need four groups");
        }
    }
}

// The server's figure is handed over as a total, not as a gain, so it does not go through
// `IncCoins` and its HUD animation.
void Game::LoadCoinsFromOnlineSave(int coins) {
    if (Game* game = Self()) {
        game->SetTotalCoins(coins);
    }
}

void Game::LoadCrystalsFromOnlineSave(int crystals) {
    if (Game* game = Self()) {
        game->SetTotalCrystals(crystals);
    }
}

void Game::SaveGame(bool send) {
    GameSave::SaveGame(*this, send);
}

void Game::LoadGame() {
    GameSave::LoadGame(*this);
}

void Game::CreateSeatsFromSave() {
    GameSave::CreateSeatsFromSave(*this);
}

// Clearing the hold lets saves be sent again, so this belongs after the server's values have been
// merged.
void Game::SetSaveVersion(std::uint32_t version) {
    m_saveVersion = version;
    // The server's save is now the player's: nothing rebuilt locally can overwrite it.
    m_holdUploads = false;
}

// With `raise` the number goes up before it is returned: 7 becomes 8 and 8 is returned. Without
// it, 7 is returned and kept.
std::uint32_t Game::GetCitySaveVersion(bool raise) {
    if (raise) {
        SaturatedIncrement(m_citySaveVersion);
    }
    return m_citySaveVersion;
}

void Game::IncLocalGames() {
    SaturatedIncrement(m_localGamesPlayed);
}

void Game::IncOnlineGames() {
    SaturatedIncrement(m_onlineGamesPlayed);
}
