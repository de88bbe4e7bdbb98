#pragma once

#include "pets/Rig.h"

namespace content::pets {

/// Texture scales of the three skeleton factories, in pixels per skeleton unit.
inline constexpr double kFactory1Scale = 3;
inline constexpr double kFactory2Scale = 1;
inline constexpr double kFactory3Scale = 2;

// The pets of the roster; every one has "look_up" (the default) and "run".
Rig makeRandomPetRig(); // "random_pet": a dark silhouette under a question mark
Rig makeDogRig();       // "dog"
Rig makeCatRig();       // "cat"
Rig makePigRig();       // "pig"
Rig makeUlitkaRig();    // "ulitka" (bone "tube" holds "ulitka_tube" with bone "smoke_here")
Rig makeGhostRig();     // "ghost" (bone "head")
Rig makeDaemonRig();    // "daemon" ("idle", "teleport1", "teleport2" and their end events)
Rig makeNightPetRig();  // "night_pet"
Rig makePonyRig();      // "pony" (bone "head" holds "pony_head" with "kek"), "pony_kek"
Rig makeMonstrRig();    // "monstr"
Rig makeNoPetRig();     // "no_pet": the menu entry for playing without a pet

// The other skeletons.
Rig makeTutorMiniRig();    // "tutor_mini": the hint hand of the round's HUD
Rig makeGiftMachineRig();  // "giftmachine": "give" raises "give_present"
Rig makePresentRig();      // "present_anim": "idle", "open" raising "opened"
Rig makeBannerHolderRig(); // "stolb1" .. "stolb7"
Rig makeTutor1Rig();       // "tutor1": default animation raising "tut_shown"

} // namespace content::pets
