#include "dump/MultiplayerDump.h"

#include "gameplay/Game.h"
#include "gui/MultiplayerGUI.h"

#include <nlohmann/json.hpp>

namespace {

const char* GuiModeName(int mode) {
    switch (mode) {
    case MultiplayerGUI::SElECT_MODE:
        return "selectMode";
    case MultiplayerGUI::CHANGE_BANER:
        return "changeBaner";
    case MultiplayerGUI::CHANGE_BANER_COLOR:
        return "changeBanerColor";
    default:
        return "none";
    }
}

const char* SearchName(MultiplayerGUI::SearchState state) {
    switch (state) {
    case MultiplayerGUI::SearchState::Waiting:
        return "waiting";
    case MultiplayerGUI::SearchState::Searching:
        return "searching";
    default:
        return "idle";
    }
}

} // namespace

void MultiplayerDump::AddTo(nlohmann::json& state, const Game* game) {
    const MultiplayerGUI* menu = game != nullptr ? game->GetMultiplayerGUI() : nullptr;
    if (menu == nullptr || menu->Dead()) {
        state["multiplayer"] = nullptr;
        return;
    }
    nlohmann::json enabled = nlohmann::json::array();
    for (int mode = 1; mode <= MultiplayerGUI::MODE_COUNT; ++mode) {
        enabled.push_back(menu->IsModeEnabled(mode));
    }
    state["multiplayer"] = {{"guiMode", GuiModeName(menu->GetGUIMode())},
                            {"mode", MultiplayerGUI::GetMode()},
                            {"search", SearchName(menu->GetSearchState())},
                            {"modeEnabled", enabled}};
}
