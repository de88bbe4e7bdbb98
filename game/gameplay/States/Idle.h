#pragma once

#include "gameplay/States/State.h"

#include <memory>

/// Standing: the pet plays its idle animation and starts to run when the target is far away
/// or behind it.
class Idle : public State {
public:
    /// A standing pet runs when the target is farther than this (plus its factor), px.
    static constexpr double MIN_RUN_DISTANCE = 80;
    /// A running pet stops when the target was nearer than this (plus its factor), px.
    static constexpr double STOP_DISTANCE = 10;

    static std::unique_ptr<State> Instance();

    Idle() : State(S_IDLE) {}
    void Enter(BasePet& pet) override;
    void Execute(BasePet& pet, double dt) override;
};
