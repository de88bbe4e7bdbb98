/*
 * Steers the pet towards the hooks' current target x each frame and, once it is near enough, hands
 * over to PreIdle or Idle.
 */
#include "gameplay/States/Run.h"

#include "gameplay/Pets/BasePet.h"
#include "gameplay/Pets/PetHooks.h"
#include "gameplay/States/Idle.h"
#include "gameplay/States/PreIdle.h"

#include <cmath>

std::unique_ptr<State> Run::Instance() {
    return std::make_unique<Run>();
}

void Run::Enter(BasePet& pet) {
    pet.PlayRunAnim();
}

void Run::Execute(BasePet& pet, double dt) {
    // The stop test uses the distance measured before this frame's step.
    const double dx = BasePet::Hooks().GetCurrTargetX() - pet.GetPosX();
    pet.Move(dx, dt);
    if (std::abs(dx) < Idle::STOP_DISTANCE + pet.GetRandomFactor()) {
        // Keep this last: the pet owns this state, so the change may free it.
        pet.ChangeState(pet.NeedPreIdle() ? PreIdle::Instance() : Idle::Instance());
    }
}
