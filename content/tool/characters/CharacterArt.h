#pragma once

#include "ArtPack.h"

#include <vector>

namespace content {

/// The 32 character skeleton packs of skeleton factory 1, in catalogue order
/// (HorseAnim ... NeondartalecAnim), each holding the character's skeleton, its
/// nested hand and head skeletons and its arrow skeleton "<name>_arrow".
std::vector<ArtPack> makeCharacterPacks();

/// The still menu pictures of every character ("<name>_static0000" locked,
/// "<name>_static0001" opened), packed into the texture folder.
std::vector<ArtPicture> makeCharacterStaticPictures();

} // namespace content
