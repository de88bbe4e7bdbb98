#pragma once

#include "ArtPack.h"

#include <vector>

namespace content {

/// The stadium for the texture folder: its scenery by level and the arena look, the filler
/// tiles, the five seat kinds and their decorations for every visitor type.
std::vector<ArtPicture> makeStadiumPictures();

/// Backgrounds, stand fronts and grounds of the five levels and the arena; the filler tiles.
void addSceneryPictures(std::vector<ArtPicture>& out);
/// The seat kinds' main pictures, benches, backgrounds, colour elements and decorations.
void addSeatPictures(std::vector<ArtPicture>& out);

} // namespace content
