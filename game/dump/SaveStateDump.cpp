#include "dump/SaveStateDump.h"

#include "gameplay/Game.h"
#include "gameplay/PlayerBaner.h"
#include "gui/MultiplayerGUI.h"

#include <nlohmann/json.hpp>

void SaveStateDump::AddTo(nlohmann::json& state, const Game* game) {
    nlohmann::json banner;
    banner["deco"] = MultiplayerGUI::GetDecoFrame();
    banner["icon"] = MultiplayerGUI::GetIconFrame();
    banner["outer"] = MultiplayerGUI::GetOuterFrame();
    banner["holder"] = MultiplayerGUI::GetHolderId();
    banner["colors"] = {{"background", PlayerBaner::GetBgColor()},
                        {"decoration", PlayerBaner::GetBgDecoColor()},
                        {"icon", PlayerBaner::GetIconColor()},
                        {"outer", PlayerBaner::GetOuterColor()}};
    state["banner"] = banner;
    if (game == nullptr) {
        for (const char* key :
             {"saveVersion", "citySaveVersion", "openedChars", "openedPets", "tutorial"}) {
            state[key] = nullptr;
        }
        return;
    }
    state["saveVersion"] = game->GetSaveVersion();
    state["citySaveVersion"] = game->GetCitySaveVersion();
    state["openedChars"] = game->GetOpenedChars();
    state["openedPets"] = game->GetOpenedPets();
    state["tutorial"] = {{"shown", game->GetTutorialShown()},
                         {"exited", game->GetTutorialExited()},
                         {"inTutorial", game->GetInTutorial()}};
}
