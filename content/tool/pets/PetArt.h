#pragma once

#include "ArtPack.h"

#include <vector>

namespace content {

/// The 11 pet skeleton packs of skeleton factory 1, in catalogue order
/// (RandomPetAnim ... NoPetAnim); PonyAnim also holds "pony_kek".
std::vector<ArtPack> makePetPacks();

/// The still menu pictures of every pet ("<name>_static0000" locked,
/// "<name>_static0001" opened), packed into the texture folder.
std::vector<ArtPicture> makePetStaticPictures();

/// The tutorial hand "tutor_mini", written as three separate files
/// (skeleton description, atlas picture, atlas description).
ArtPack makeTutorMini();

/// Skeleton factory 2: GiftmachineAnim, PresentAnim, BanerHoldersAnim.
std::vector<ArtPack> makeFactory2Packs();

/// Skeleton factory 3: Tutor1Anim.
std::vector<ArtPack> makeFactory3Packs();

} // namespace content
