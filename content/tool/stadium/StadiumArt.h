#pragma once

#include "ArtPack.h"

#include <vector>

namespace content {

/// The stadium for the texture folder: its scenery by level and the arena look, the filler
/// tiles, the five seat kinds and their decorations for every visitor type, and the visitors.
std::vector<ArtPicture> makeStadiumPictures();

/// Backgrounds, stand fronts and grounds of the five levels and the arena; the filler tiles.
void addSceneryPictures(std::vector<ArtPicture>& out);
/// The seat kinds' main pictures, benches, backgrounds, colour elements and decorations.
void addSeatPictures(std::vector<ArtPicture>& out);
/// A whole seat of `kind` (1 to 5; others draw kind 5) with the decorations of visitor `type`,
/// put together as the game places its pictures, in stage units from its top-left corner
/// (kind 1 is 50 x 50, kind 2 100 x 50, kind 3 100 x 100, kind 4 100 x 150, kind 5 150 x 200).
void drawSeat(cairo_t* cr, int kind, int type);
/// The building screen's grid cell, fit marks, arrows, buttons and seat icons.
void addBuildingPictures(std::vector<ArtPicture>& out);
/// Every visitor type at every level: body, head, and the eyes, mouth and hands clips, drawn
/// for half scale to join up at the offsets the game places them at.
void addVisitorPictures(std::vector<ArtPicture>& out);

} // namespace content
