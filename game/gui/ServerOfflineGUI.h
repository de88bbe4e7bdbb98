#pragma once

#include "gui/PromptGUI.h"

/// The server-offline notice: the game server cannot be reached. Back closes it; it starts
/// no connection attempt of its own.
class ServerOfflineGUI : public PromptGUI {
public:
    ServerOfflineGUI();
};
