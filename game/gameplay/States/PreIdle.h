#pragma once

#include "gameplay/States/State.h"

#include <memory>

/// Between running and standing, for pets that play an animation of their own there; it ends
/// when the pet says so.
class PreIdle : public State {
public:
    static std::unique_ptr<State> Instance();

    PreIdle() : State(S_PRE_IDLE) {}
    void Enter(BasePet& pet) override;
    void Execute(BasePet& pet, double dt) override;
};
