#include "PresentDump.h"

#include "gameplay/Game.h"
#include "gui/Events/PresentEvent.h"
#include "gui/PresentGUI.h"

#include <nlohmann/json.hpp>

namespace {

const char* StateName(PresentGUI::State state) {
    switch (state) {
    case PresentGUI::State::Idle:
        return "idle";
    case PresentGUI::State::Opening:
        return "opening";
    case PresentGUI::State::Opened:
        return "opened";
    }
    // Only a value outside the enumeration gets here, and it is written as an empty string.
    return "";
}

} // namespace

void PresentDump::AddTo(nlohmann::json& state, const Game* game) {
    nlohmann::json present;
    present["timeLeft"] = PresentEvent::GetTimeToPresent();
    present["delayLvl"] = PresentEvent::GetDelayLvl();
    present["lastTime"] = PresentEvent::GetShownLastTime();
    present["firstPrizeTaken"] =
        game != nullptr ? nlohmann::json(game->GetFirstPrizeTaken()) : nlohmann::json(nullptr);
    state["present"] = std::move(present);
    const PresentGUI* screen = game != nullptr ? game->GetPresentGUI() : nullptr;
    if (screen == nullptr) {
        state["presentScreen"] = nullptr;
        return;
    }
    state["presentScreen"] = {{"state", StateName(screen->GetState())},
                              {"amount", screen->GetAmount()}};
}
