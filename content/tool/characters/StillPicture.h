#pragma once

#include "ArtPack.h"
#include "characters/RigBook.h"

#include <string>

namespace content {

/// Pixels per skeleton unit of the still menu pictures: the menus show them at half scale
/// beside skeletons drawn at scale 1.
constexpr double kStillScale = 2;

/// The opened still picture of a character: its skeleton's setup pose drawn at kStillScale,
/// with the feet at the menu pivot (pivotX × 2, pivotY × 2 + 80) the game gives the picture.
ArtPicture drawStill(const std::string& name, const RigBook& book, const std::string& skeleton,
                     double pivotX, double pivotY);

/// The locked look of a still picture: the same outline as a dark silhouette.
ArtPicture silhouette(const std::string& name, const ArtPicture& opened);

} // namespace content
