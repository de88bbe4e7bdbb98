#include "gui/SelectCharacterGUI.h"

#include "TextLocalized/TextManager.h"
#include "gameplay/Game.h"
#include "gui/IngameGUI.h"

#include "platform/display/TouchEvent.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// The text keys of the items' names, by character id 0 to 30 and by pet id 0 to 10.
constexpr std::array<std::string_view, 31> kCharKeys = {
    "random_char", "horse",        "hellthing", "animekawaii", "bear",     "donmare", "doctor",
    "dementor",    "zombie",       "witch",     "skyrim",      "traxes",   "centaur", "zayats",
    "dragon",      "neondartalec", "red",       "robot",       "arlekino", "goblins", "samurai",
    "sirena",      "mononoke",     "driada",    "pingvin",     "engineer", "egipet",  "vikinggirl",
    "knight",      "pirate",       "archer",
};
constexpr std::array<std::string_view, 11> kPetKeys = {
    "no_pet",    "random_pet", "pet_dog",   "pet_cat",  "pet_pig",    "pet_snail",
    "pet_ghost", "pet_daemon", "pet_night", "pet_pony", "pet_monstr",
};

std::string nameIn(const std::vector<CharacterData>& table, int id) {
    if (id < 0 || id >= static_cast<int>(table.size())) {
        return "";
    }
    return table[static_cast<std::size_t>(id)].m_name;
}

} // namespace

std::vector<CharacterData> SelectCharacterGUI::m_charsData;
std::vector<CharacterData> SelectCharacterGUI::m_petsData;
bool SelectCharacterGUI::m_inited = false;

void SelectCharacterGUI::Init() {
    if (m_inited) {
        return;
    }
    m_inited = true;
    for (std::string_view key : kCharKeys) {
        m_charsData.push_back({std::string(key)});
    }
    for (std::string_view key : kPetKeys) {
        m_petsData.push_back({std::string(key)});
    }
    UpdateNames();
}

void SelectCharacterGUI::UpdateNames() {
    for (CharacterData& entry : m_charsData) {
        entry.m_name = TextManager::getText(entry.m_inappId);
    }
    for (CharacterData& entry : m_petsData) {
        entry.m_name = TextManager::getText(entry.m_inappId);
    }
}

std::string SelectCharacterGUI::GetCharName(int id) {
    return nameIn(m_charsData, id);
}

std::string SelectCharacterGUI::GetPetName(int id) {
    return nameIn(m_petsData, id);
}

SelectCharacterGUI::SelectCharacterGUI(int mode)
    : PlaceholderGUI(mode == PET ? "pets" : "characters", mode == PET ? "Pets" : "Characters"),
      m_mode(mode == PET ? PET : PLAYER) {
    if (Game* game = Game::Self()) {
        if (IngameGUI* hud = game->GetIngameGUI()) {
            hud->SetVisible(false);
        }
        game->SetCanShoot(false);
    }
    UpdateNames();
}

void SelectCharacterGUI::ReportTouch(const platform::TouchEvent& event,
                                     const platform::Container& root) {
    static_cast<void>(root);
    switch (event.phase) {
    case platform::TouchPhase::Began:
        m_scrollDelta = 0;
        m_touchDelta = 0;
        break;
    case platform::TouchPhase::Moved:
        m_touchDelta = event.stageX - event.previousX;
        m_scrollDelta += m_touchDelta;
        break;
    case platform::TouchPhase::Ended:
        m_scrollDelta += std::clamp(m_touchDelta, -MAX_FLING_MOVE, MAX_FLING_MOVE) * FLING_FACTOR;
        m_touchDelta = 0;
        break;
    }
}

void SelectCharacterGUI::Destroy() {
    if (Game* game = Game::Self()) {
        if (game->GetMultiplayerGUI() == nullptr) {
            game->SetCanShoot(true);
        }
        if (IngameGUI* hud = game->GetIngameGUI()) {
            hud->SetVisible(true);
        }
    }
    PlaceholderGUI::Destroy();
}
