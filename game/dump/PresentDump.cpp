#include "dump/PresentDump.h"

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
    return "";
}

} // namespace

void PresentDump::AddTo(nlohmann::json& state, const Game* game) {
    if (game == nullptr) {
        state["present"] = nullptr;
        state["presentScreen"] = nullptr;
        return;
    }
    state["present"] = {{"timeLeft", PresentEvent::GetTimeToPresent()},
                        {"delayLvl", PresentEvent::GetDelayLvl()},
                        {"lastTime", PresentEvent::GetShownLastTime()},
                        {"firstPrizeTaken", game->GetFirstPrizeTaken()}};
    const PresentGUI* screen = game->GetPresentGUI();
    if (screen == nullptr) {
        state["presentScreen"] = nullptr;
        return;
    }
    state["presentScreen"] = {{"state", StateName(screen->GetState())},
                              {"amount", screen->GetAmount()}};
}
