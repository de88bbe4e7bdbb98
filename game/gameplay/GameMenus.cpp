/*
 * Creates, finds and closes the game's screens. CreateMenu() turns an id into a screen, and
 * AddMenu() tags it with that id and appends it to m_guis, which owns it; the pointers handed out
 * are only borrowed. Lookups walk the list from the oldest screen, by id or by class, and since
 * the same screen can be opened twice, they give the older one. DestroyAllGUIs() moves the screens
 * to m_closedGuis.
 */
#include "gameplay/Game.h"

#include "Scaffold_Mobile.h"
#include "gameplay/GameRoundHooks.h"
#include "gui/BuildingGUI.h"
#include "gui/CreditsGUI.h"
#include "gui/GreatScoreGUI.h"
#include "gui/HighscoresGUI.h"
#include "gui/IngameGUI.h"
#include "gui/LanguageGUI.h"
#include "gui/LoginGUI.h"
#include "gui/LoginToSaveCharGUI.h"
#include "gui/LotteryGUI.h"
#include "gui/MultiplayerGUI.h"
#include "gui/PlaceholderGUI.h"
#include "gui/PresentGUI.h"
#include "gui/PresentNotificationGUI.h"
#include "gui/ScoresGUI.h"
#include "gui/SelectCharacterGUI.h"
#include "gui/ServerOfflineGUI.h"
#include "gui/SettingsGUI.h"
#include "gui/TutorialGUI.h"

namespace {

// The first open screen of class T, in order of opening.
template <class T> T* firstOf(const std::vector<std::unique_ptr<BaseGUI>>& guis) {
    for (const auto& gui : guis) {
        // The cast also accepts classes derived from T, and it ignores the id the screen was added
        // under.
        if (auto* found = dynamic_cast<T*>(gui.get())) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

// The argument matters only to the scores and skins screens. An unknown id returns null and leaves
// the list as it was.
BaseGUI* Game::CreateMenu(int id, int arg) {
    std::unique_ptr<BaseGUI> screen;
    switch (id) {
    case MENU_INGAME:
        screen = std::make_unique<IngameGUI>(*m_roundHooks);
        break;
    case MENU_SCORES:
        // The argument is the round's coin total, which End() reads before it closes the round in
        // the wallet.
        screen = std::make_unique<ScoresGUI>(arg);
        break;
    case MENU_BUILDING: {
        auto building = std::make_unique<BuildingGUI>();
        // The pointer must be taken before the move below, which leaves the local one null. The
        // HUD's hooks test m_buildingGUI to learn whether the building screen is open.
        m_buildingGUI = building.get();
        screen = std::move(building);
        break;
    }
    case MENU_SKINS:
        // Page 0 stands for the player page; other values are passed on unchanged.
        screen = std::make_unique<SelectCharacterGUI>(arg == 0 ? SelectCharacterGUI::PLAYER : arg);
        break;
    case MENU_LOTTERY:
        screen = std::make_unique<LotteryGUI>();
        break;
    case MENU_PRESENT:
        screen = std::make_unique<PresentGUI>();
        break;
    case MENU_LOGIN:
        screen = std::make_unique<LoginGUI>();
        break;
    case MENU_SETTINGS:
        screen = std::make_unique<SettingsGUI>();
        break;
    case MENU_LANGUAGES:
        screen = std::make_unique<LanguageGUI>();
        break;
    case MENU_CREDITS:
        screen = std::make_unique<CreditsGUI>();
        break;
    case MENU_GREAT_SCORE:
        screen = std::make_unique<GreatScoreGUI>();
        break;
    case MENU_PRESENT_NOTIFICATION:
        screen = std::make_unique<PresentNotificationGUI>();
        break;
    case MENU_LOGIN_TO_SAVE:
        screen = std::make_unique<LoginToSaveCharGUI>();
        break;
    case MENU_MULTIPLAYER:
        screen = std::make_unique<MultiplayerGUI>();
        break;
    case MENU_HIGHSCORES:
        screen = std::make_unique<HighscoresGUI>();
        break;
    case MENU_TUTORIAL:
        screen = std::make_unique<TutorialGUI>();
        break;
    case MENU_CONFIRM_BANER_PART_PURCHASE:
        screen = std::make_unique<PlaceholderGUI>("buy_banner_part", "Buy banner part");
        break;
    case MENU_SERVER_IS_OFFLINE:
        screen = std::make_unique<ServerOfflineGUI>();
        break;
    default:
        return nullptr;
    }
    return AddMenu(std::move(screen), id);
}

BaseGUI* Game::AddMenu(std::unique_ptr<BaseGUI> screen, int id) {
    if (!screen) {
        return nullptr;
    }
    screen->SetType(id);
    m_guis.push_back(std::move(screen));
    // The address stays good when the list grows, because the vector moves its owning pointers and
    // not the screens themselves.
    return m_guis.back().get();
}

BaseGUI* Game::GetMenu(int id) const {
    for (const auto& gui : m_guis) {
        if (gui->GetType() == id) {
            return gui.get();
        }
    }
    return nullptr;
}

// The ids are a copy in order of opening, duplicates included, so a caller may open or close
// screens while walking them.
std::vector<int> Game::GetMenuIds() const {
    std::vector<int> ids;
    ids.reserve(m_guis.size());
    for (const auto& gui : m_guis) {
        ids.push_back(gui->GetType());
    }
    return ids;
}

IngameGUI* Game::GetIngameGUI() const {
    return firstOf<IngameGUI>(m_guis);
}

ScoresGUI* Game::GetScoresGUI() const {
    return firstOf<ScoresGUI>(m_guis);
}

SelectCharacterGUI* Game::GetSelectCharacterGUI() const {
    return firstOf<SelectCharacterGUI>(m_guis);
}

LotteryGUI* Game::GetLoteryGUI() const {
    return firstOf<LotteryGUI>(m_guis);
}

PresentGUI* Game::GetPresentGUI() const {
    return firstOf<PresentGUI>(m_guis);
}

SettingsGUI* Game::GetSettingsGUI() const {
    return firstOf<SettingsGUI>(m_guis);
}

LoginGUI* Game::GetLoginGUI() const {
    return firstOf<LoginGUI>(m_guis);
}

MultiplayerGUI* Game::GetMultiplayerGUI() const {
    return firstOf<MultiplayerGUI>(m_guis);
}

HighscoresGUI* Game::GetHighscoresGUI() const {
    return firstOf<HighscoresGUI>(m_guis);
}

// Returns true only when the screen was opened by this call. The flag is part of the save, so once
// it has been saved, the player isn't asked again in later runs.
bool Game::TryCreateLoginToSave() {
    if (m_loginNotificationShown || Scaffold_Mobile::IGNORE_GOOGLE_PLAY_API ||
        Scaffold_Mobile::Logined()) {
        return false;
    }
    m_loginNotificationShown = true;
    CreateMenu(MENU_LOGIN_TO_SAVE);
    return true;
}

void Game::DestroyAllGUIs() {
    // One at a time, each off the list before its Destroy: a screen that gives back what it
    // borrowed from another finds the lender still open, and never itself. The closed
    // screens are freed at the next frame, so the handler that asked for this may go on.
    while (!m_guis.empty()) {
        // The loop tests the list afresh each time, so a screen opened by another's Destroy is
        // closed as well.
        std::unique_ptr<BaseGUI> closing = std::move(m_guis.front());
        // The move has left a null entry, which GetMenu() would dereference if the closing screen
        // looked for another one.
        m_guis.erase(m_guis.begin());
        closing->Destroy();
        m_closedGuis.push_back(std::move(closing));
    }
}
