#pragma once

#include "gui/PlaceholderGUI.h"

/// The how-to-play overlay that a new player's first touch opens. Until its animation
/// exists it shows its title and the play button: Play marks the tutorial exited (touches
/// aim from then on) and closes the overlay.
class TutorialGUI : public PlaceholderGUI {
public:
    TutorialGUI();

protected:
    void OnButton() override;
};
