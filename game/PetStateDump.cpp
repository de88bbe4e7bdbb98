#include "PetStateDump.h"

#include "gameplay/Game.h"
#include "gameplay/Pets/BasePet.h"
#include "gameplay/States/State.h"

#include <nlohmann/json.hpp>

namespace {

const char* StateName(int id) {
    switch (id) {
    case State::S_IDLE:
        return "idle";
    case State::S_RUN:
        return "run";
    case State::S_PRE_IDLE:
        return "preIdle";
    default:
        // An id without a name here gives a null pointer, which the caller writes as JSON null.
        return nullptr;
    }
}

} // namespace

void AddPetStateFields(nlohmann::json& state, const Game* game) {
    state["petOnField"] = nullptr;
    state["currTarget"] = nullptr;
    if (game == nullptr) {
        return;
    }
    const BasePet* pet = game->GetPet();
    if (pet != nullptr && pet->GetArmature()) {
        const auto& display = *pet->GetArmature()->display();
        nlohmann::json petState;
        petState["skin"] = game->GetPlayedPetSkin();
        petState["x"] = display.x();
        petState["y"] = display.y();
        const char* name = StateName(pet->GetStateId());
        petState["state"] = name != nullptr ? nlohmann::json(name) : nlohmann::json(nullptr);
        petState["facing"] = pet->GetFacing();
        petState["factor"] = pet->GetRandomFactor();
        state["petOnField"] = petState;
    }
    // y before height: the height is that of the target that gave the y.
    const double x = game->GetCurrTargetX();
    const double y = game->GetCurrTargetY();
    state["currTarget"] = {{"x", x}, {"y", y}, {"height", game->GetCurrTargetHeight()}};
}
