#pragma once

#include "gui/PlaceholderGUI.h"

/// The stand-in of the present box that pays crystals when it is opened: its name and a button back
/// to a new local round.
class PresentGUI : public PlaceholderGUI {
public:
    PresentGUI() : PlaceholderGUI("present", "Present") {}
};
