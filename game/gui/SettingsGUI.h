#pragma once

#include "gui/PlaceholderGUI.h"

/// The stand-in of the settings: sound, reminders, language, credits and the games service: its
/// name and a button back to a new local round.
class SettingsGUI : public PlaceholderGUI {
public:
    SettingsGUI() : PlaceholderGUI("settings", "Settings") {}
};
