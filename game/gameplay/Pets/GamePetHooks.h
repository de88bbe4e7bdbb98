#pragma once

#include "gameplay/Pets/PetHooks.h"

/// The hub's answers to what pets ask; without a hub there is no target (x 250, y 0,
/// height 1) and no open screen.
class GamePetHooks : public PetHooks {
public:
    double GetCurrTargetX() override;
    double GetCurrTargetY() override;
    double GetCurrTargetHeight() override;
    Target* GetCurrTarget() override;
    bool IsMultiplayerGUIOpen() override;
};
