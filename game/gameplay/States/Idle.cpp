/*
 * Keeps a pet standing until the target's distance or direction calls for a run.
 */
#include "gameplay/States/Idle.h"

#include "gameplay/Pets/BasePet.h"
#include "gameplay/Pets/PetHooks.h"
#include "gameplay/States/Run.h"

#include <cmath>

std::unique_ptr<State> Idle::Instance() {
    return std::make_unique<Idle>();
}

void Idle::Enter(BasePet& pet) {
    pet.PlayIdleAnim();
}

void Idle::Execute(BasePet& pet, double dt) {
    static_cast<void>(dt);
    const double dx = BasePet::Hooks().GetCurrTargetX() - pet.GetPosX();
    // With a factor of 5, a target 85 px away does not start a run by distance, but one at 86 px
    // does.
    if (std::abs(dx) > MIN_RUN_DISTANCE + pet.GetRandomFactor() || pet.CheckDirection(dx)) {
        pet.ChangeState(Run::Instance());
    }
}
