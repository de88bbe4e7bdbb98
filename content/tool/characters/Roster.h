#pragma once

#include "characters/Figure.h"

#include <string>
#include <vector>

namespace content {

/// One character pack of the catalogue.
struct RosterEntry {
    std::string pack;  // e.g. "HorseAnim"
    Figure figure;     // figure.name is the skeleton name, e.g. "horse"
    double pivotX = 0; // menu pivot of the still picture, before the game doubles it
    double pivotY = 0;
    bool hasStill = true; // a character class shows this pack in the menus
};

/// The 32 character packs in catalogue order.
std::vector<RosterEntry> characterRoster();

// The figures, grouped by kind in the roster files.
Figure horse();
Figure archer();
Figure bear();
Figure zombie();
Figure witch();
Figure skyrim();
Figure dementor();
Figure traxes();
Figure centaur();
Figure zayats();
Figure dragon();
Figure fox();
Figure hellthing();
Figure red();
Figure robot();
Figure arlekino();
Figure goblins();
Figure samurai();
Figure sirena();
Figure admiral();
Figure mononoke();
Figure driada();
Figure pingvin();
Figure engineer();
Figure egipet();
Figure animekawaii();
Figure vikinggirl();
Figure knight();
Figure doctor();
Figure pirate();
Figure randomChar();
Figure neondartalec();

} // namespace content
