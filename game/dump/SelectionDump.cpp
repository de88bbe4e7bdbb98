#include "dump/SelectionDump.h"

#include "gameplay/Game.h"
#include "gui/Events/FreeTry.h"
#include "gui/SelectCharacterGUI.h"

#include <nlohmann/json.hpp>

void SelectionDump::AddTo(nlohmann::json& state, const Game* game) {
    state["chosen"] = nullptr;
    state["freeTry"] = nullptr;
    state["selection"] = nullptr;
    if (game == nullptr) {
        return;
    }
    state["chosen"] = {{"character", game->GetPlayerSkinForSelectCharMenu()},
                       {"pet", game->GetPetSkinForSelectCharMenu()}};
    if (FreeTry::IsInFreeTry()) {
        state["freeTry"] = {{"kind", FreeTry::GetMode() == FreeTry::PET ? "pet" : "char"},
                            {"id", FreeTry::GetTriedId()},
                            {"plays", FreeTry::GetFreeTryPlays()}};
    }
    if (const SelectCharacterGUI* screen = game->GetSelectCharacterGUI()) {
        state["selection"] = {
            {"page", screen->GetMode() == SelectCharacterGUI::PET ? "pets" : "characters"},
            {"selected", screen->GetSelectedCharId()}};
    }
}
