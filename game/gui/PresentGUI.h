#pragma once

#include "gui/PlaceholderGUI.h"

/// The stand-in of the present box that pays crystals when it is opened: its name and a button back
/// to a new local round.
class PresentGUI : public PlaceholderGUI {
public:
    PresentGUI() : PlaceholderGUI("present", "Present") {}

    /// The confetti burst: 40 pieces falling from just above the stage's top edge.
    static void CreateParticles();
    /// The crystal sparkles: 20 glints flaring anywhere on the stage, each after its own delay.
    static void CreateCrystalParticles();
};
