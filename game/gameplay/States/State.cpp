/*
 * Gives the three state callbacks empty defaults, so a state overrides just those it uses.
 */
#include "gameplay/States/State.h"

void State::Enter(BasePet& pet) {
    static_cast<void>(pet);
}

void State::Execute(BasePet& pet, double dt) {
    static_cast<void>(pet);
    static_cast<void>(dt);
}

void State::Exit(BasePet& pet) {
    static_cast<void>(pet);
}
