/*
 * Starts the pet's in-between animation on entry, then asks the pet at each Execute whether it has
 * ended and moves on to Idle.
 */
#include "gameplay/States/PreIdle.h"

#include "gameplay/Pets/BasePet.h"
#include "gameplay/States/Idle.h"

std::unique_ptr<State> PreIdle::Instance() {
    return std::make_unique<PreIdle>();
}

void PreIdle::Enter(BasePet& pet) {
    pet.PlayPreIdleAnim();
}

void PreIdle::Execute(BasePet& pet, double dt) {
    static_cast<void>(dt);
    if (pet.PreIdleEnded()) {
        pet.ChangeState(Idle::Instance());
    }
}
