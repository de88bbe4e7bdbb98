#pragma once

#include "characters/Figure.h"
#include "characters/RigBook.h"

namespace content {

/// Builds the skeletons a character's pack holds, all named after the character:
/// "<name>" (bones "front_hand", "back_hand", "head"; "aim", "attack", "idle"),
/// "<name>_front_hand" (the bow: "aim", "attack" with "attack_end", "idle"),
/// "<name>_back_hand" (the string hand: "aim", "idle"), "<name>_head" (bone "head_centered"),
/// "<name>_head_anim" (the face: "aim", "attack", "idle"; bones "eye1_pos", "eye2_pos") and
/// "<name>_arrow".
RigBook buildCharacterRig(const Figure& figure);

/// The time of "attack_end" within the bow's attack, and the attack's length in seconds.
constexpr double kAttackEnd = 0.55;
constexpr double kAttackLength = 0.6;

} // namespace content
