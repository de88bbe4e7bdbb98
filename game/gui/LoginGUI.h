#pragma once

#include "gui/PromptGUI.h"

/// The online sign-in prompt: asks the player to sign in to the games service before online
/// play. Back closes it; sign-in asks the games service (when usable) and leaves it open,
/// since a successful sign-in closes it from the application object.
class LoginGUI : public PromptGUI {
public:
    LoginGUI();
};
