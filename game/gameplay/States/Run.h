#pragma once

#include "gameplay/States/State.h"

#include <memory>

/// Running: the pet walks towards the target x and stops once it was near at a frame's start.
class Run : public State {
public:
    static std::unique_ptr<State> Instance();

    Run() : State(S_RUN) {}
    void Enter(BasePet& pet) override;
    void Execute(BasePet& pet, double dt) override;
};
