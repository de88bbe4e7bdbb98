#include "dump/LotteryDump.h"

#include "gameplay/Game.h"
#include "gui/LotteryGUI.h"

#include <nlohmann/json.hpp>

namespace {

const char* StateName(LotteryGUI::State state) {
    switch (state) {
    case LotteryGUI::State::Idle:
        return "idle";
    case LotteryGUI::State::Drawing:
        return "drawing";
    case LotteryGUI::State::Result:
        return "result";
    }
    return "";
}

} // namespace

void LotteryDump::AddTo(nlohmann::json& state, const Game* game) {
    if (game == nullptr) {
        state["lottery"] = nullptr;
        state["lotteryLevel"] = nullptr;
        return;
    }
    state["lotteryLevel"] = LotteryGUI::GetCoinsLotteryLevel();
    const LotteryGUI* lottery = game->GetLoteryGUI();
    if (lottery == nullptr) {
        state["lottery"] = nullptr;
        return;
    }
    nlohmann::json drawn = nullptr;
    if (lottery->HasDrawn()) {
        const platform::TextFieldPtr& name = lottery->GetNameText();
        drawn = {{"pet", lottery->GetGivePet()},
                 {"id", lottery->GetCharNum()},
                 {"new", lottery->IsDrawnNew()},
                 {"name", name ? name->text() : ""}};
    }
    state["lottery"] = {{"state", StateName(lottery->GetState())},
                        {"mode", lottery->GetMode() == LotteryGUI::M_COINS ? "coins" : "crystals"},
                        {"price", lottery->GetPrice()},
                        {"drawn", std::move(drawn)}};
}
