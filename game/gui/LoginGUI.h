#pragma once

#include "gui/PlaceholderGUI.h"

/// The stand-in of the dialog that asks the player to sign in to the games service before online
/// play: its name and a button back to a new local round.
class LoginGUI : public PlaceholderGUI {
public:
    LoginGUI() : PlaceholderGUI("login", "Sign in") {}
};
