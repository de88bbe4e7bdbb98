#include "dump/PetStateDump.h"

#include "gameplay/Game.h"
#include "gameplay/Particle.h"
#include "gameplay/Pets/BasePet.h"
#include "gameplay/Pets/Ghost.h"
#include "gameplay/Pets/Pony.h"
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
        return nullptr;
    }
}

} // namespace

void AddPetStateFields(nlohmann::json& state, const Game* game) {
    state["petOnField"] = nullptr;
    state["currTarget"] = nullptr;
    state["particles"] = nullptr;
    if (game == nullptr) {
        return;
    }
    int particles = 0;
    for (const auto& object : game->GetObjects()) {
        if (dynamic_cast<const Particle*>(object.get()) != nullptr && !object->IsDead()) {
            ++particles;
        }
    }
    state["particles"] = particles;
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
        const auto* pony = dynamic_cast<const Pony*>(pet);
        petState["keks"] = pony != nullptr ? pony->GetKeks().size() : 0;
        const auto* ghost = dynamic_cast<const Ghost*>(pet);
        petState["trailPoints"] =
            ghost != nullptr && ghost->GetTrail() ? ghost->GetTrail()->DotsCount() : 0;
        state["petOnField"] = petState;
    }
    // y before height: the height is that of the target that gave the y.
    const double x = game->GetCurrTargetX();
    const double y = game->GetCurrTargetY();
    state["currTarget"] = {{"x", x}, {"y", y}, {"height", game->GetCurrTargetHeight()}};
}
