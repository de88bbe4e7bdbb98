#pragma once

class BasePet;

/// One state of a pet's small state machine. States are never shared: every transition makes
/// a fresh one, which the pet owns.
class State {
public:
    static constexpr int S_IDLE = 1;
    static constexpr int S_RUN = 2;
    static constexpr int S_PRE_IDLE = 3;

    virtual ~State() = default;

    /// Runs when the state becomes the pet's current one.
    virtual void Enter(BasePet& pet);
    /// One frame of the state, with the frame time in seconds.
    virtual void Execute(BasePet& pet, double dt);
    /// Runs when the pet leaves the state.
    virtual void Exit(BasePet& pet);
    int GetId() const { return m_StateID; }

protected:
    explicit State(int id = -1) : m_StateID(id) {}

private:
    int m_StateID;
};
