#pragma once

#include "ArtPack.h"
#include "pets/Rig.h"

#include <string>
#include <vector>

namespace content::pets {

/// Pixels per skeleton unit of the menu pictures. The carousel shows them at 0.75 next to the
/// live skeleton at scale 3, so both come out at the same size.
inline constexpr double kStaticScale = 4;

/// The menu pictures of `skeleton`: "<skeleton>_static0000" (locked: a dark silhouette) and
/// "<skeleton>_static0001" (opened: full colour), the first frame of its default animation drawn at
/// kStaticScale with the skeleton's origin at pixel (pivotX, pivotY), the point the menu puts on
/// the item's place.
std::vector<ArtPicture> makeStaticPictures(const Rig& rig, const std::string& skeleton,
                                           double pivotX, double pivotY);

} // namespace content::pets
