// The class-wide name table of the selection screen: every character's and pet's display
// name in the current language, under the text key its class gives.

#include "gui/SelectCharacterGUI.h"

#include "TextLocalized/TextManager.h"
#include "gameplay/Pets/BasePet.h"
#include "gameplay/Pets/PetRoster.h"
#include "gameplay/Players/BasePlayer.h"
#include "gameplay/Players/CharacterRoster.h"

std::vector<CharacterData> SelectCharacterGUI::m_charsData;
std::vector<CharacterData> SelectCharacterGUI::m_petsData;
bool SelectCharacterGUI::m_inited = false;

namespace {

std::string nameIn(const std::vector<CharacterData>& table, int id) {
    if (id < 0 || id >= static_cast<int>(table.size())) {
        return "";
    }
    return table[static_cast<std::size_t>(id)].m_name;
}

} // namespace

void SelectCharacterGUI::Init() {
    if (m_inited) {
        return;
    }
    m_inited = true;
    // The rows each item's class takes its text key from: no item is made, so nothing is
    // drawn from the random source and no pet counter moves.
    for (int id = 0; id < BasePlayer::TOTAL_SKINS; ++id) {
        m_charsData.push_back({std::string(CharacterRoster::Get(id).inappId)});
    }
    for (int id = 0; id < BasePet::TOTAL_SKINS; ++id) {
        m_petsData.push_back({std::string(PetRoster::Get(id).inappId)});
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
