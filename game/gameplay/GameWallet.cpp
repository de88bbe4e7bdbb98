#include "gameplay/Game.h"

#include "gameplay/Visitors/BaseVisitor.h"
#include "gui/IngameGUI.h"

#include "platform/util/Random.h"

namespace {

bool opened(const std::vector<bool>& table, int id) {
    return id >= 0 && id < static_cast<int>(table.size()) && table[static_cast<std::size_t>(id)];
}

// A pick drawn uniformly among the opened entries from `first` on, or `none` when no entry
// from there is opened.
int drawOpened(const std::vector<bool>& table, int first, int none) {
    std::vector<int> ids;
    for (int id = first; id < static_cast<int>(table.size()); ++id) {
        if (table[static_cast<std::size_t>(id)]) {
            ids.push_back(id);
        }
    }
    if (ids.empty()) {
        return none;
    }
    const int index = platform::Random::shared().uniformInt(0, static_cast<int>(ids.size()) - 1);
    return ids[static_cast<std::size_t>(index)];
}

// The character a new player owns, played when a random pick finds nothing opened.
constexpr int kFirstCharacter = 1;

} // namespace

void Game::IncCoins(int coins, int type) {
    m_sessionCoins += coins;
    m_currShotCoins += coins;
    if (type >= 0 && type < static_cast<int>(m_coinsFromVisitors.size())) {
        m_coinsFromVisitors[static_cast<std::size_t>(type)] += coins;
    }
    if (IngameGUI* hud = GetIngameGUI()) {
        hud->IncCoinsAnimation(coins);
    }
}

void Game::IncCrystals(int amount, double peakScale) {
    m_totalCrystals += amount;
    if (IngameGUI* hud = GetIngameGUI()) {
        hud->IncCrystalsAnimation(peakScale > 0 ? peakScale : IngameGUI::DEFAULT_MAX_SCALE);
    }
}

int Game::GetVisitorProfit(int type) const {
    if (type < 0 || type >= static_cast<int>(m_coinsFromVisitors.size())) {
        return 0;
    }
    return m_coinsFromVisitors[static_cast<std::size_t>(type)];
}

bool Game::IsCharOpened(int id) const {
    return opened(m_charsOpened, id);
}

bool Game::IsPetOpened(int id) const {
    return opened(m_petsOpened, id);
}

void Game::SetSkin(int id) {
    if (id < 0 || id >= static_cast<int>(m_charsOpened.size())) {
        return;
    }
    if (id == RANDOM_SKIN_CHOICE) {
        NextRandomSkin();
    }
    m_playerSkin = id;
}

void Game::SelectPet(int id) {
    if (id < 0 || id >= static_cast<int>(m_petsOpened.size())) {
        return;
    }
    m_petSkin = id;
    if (id == RANDOM_PET_CHOICE) {
        NextRandomPetSkin();
    }
}

int Game::GetPlayerSkin() const {
    return m_playerSkin == RANDOM_SKIN_CHOICE ? m_playerRandomSkin : m_playerSkin;
}

int Game::GetPetSkin() const {
    return m_petSkin == RANDOM_PET_CHOICE ? m_petRandomSkin : m_petSkin;
}

void Game::NextRandomSkin() {
    m_playerPrevRandomSkin = m_playerRandomSkin;
    m_playerRandomSkin = drawOpened(m_charsOpened, 1, kFirstCharacter);
}

void Game::NextRandomPetSkin() {
    m_petPrevRandomSkin = m_petRandomSkin;
    m_petRandomSkin = drawOpened(m_petsOpened, 2, NO_PET_CHOICE);
}

void Game::CreateSeatsFromSave() {
    // No local save is kept yet, so there are no stored seats to rebuild.
}

void Game::SaveGame(bool send) {
    // No local save is kept yet: nothing is written or uploaded.
    static_cast<void>(send);
}
