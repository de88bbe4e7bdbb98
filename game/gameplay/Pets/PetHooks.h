#pragma once

class Target;

/// What pets ask of the round around them: where the current target hangs. The hub answers
/// through `GamePetHooks`; tests give a scripted target.
class PetHooks {
public:
    virtual ~PetHooks() = default;

    /// x of the current target (250 without one), px.
    virtual double GetCurrTargetX() = 0;
    /// y of the current target's ring picture, px.
    virtual double GetCurrTargetY() = 0;
    /// Height of the current target's ring picture, px.
    virtual double GetCurrTargetHeight() = 0;
    /// The live normal target, or none.
    virtual Target* GetCurrTarget() = 0;
    /// True while the online menu screen is open.
    virtual bool IsMultiplayerGUIOpen() = 0;
};
