#pragma once

#include "ArtPack.h"
#include "pets/Ink.h"

#include <functional>
#include <string>

namespace content::pets {

/// An extent in skeleton units around a part's anchor.
struct Box {
    double x0 = 0;
    double y0 = 0;
    double x1 = 0;
    double y1 = 0;
};

/// One drawn part of a rig: a vector drawing in skeleton units whose origin is the point the
/// part hangs from (its anchor, where its slot puts it).
struct PartArt {
    std::string name;                     // picture name within its pack
    Box box;                              // what the drawing covers, around the anchor
    std::function<void(const Ink&)> draw; // draws with the anchor at (0, 0)
};

/// Where a part's anchor lands on its picture when drawn at `scale` pixels per unit.
struct PictureLayout {
    int width = 1;
    int height = 1;
    double pivotX = 0.5; // fraction of the width
    double pivotY = 0.5; // fraction of the height
};

/// The picture size and pivot of `part` drawn at `scale` pixels per unit.
PictureLayout layoutOf(const PartArt& part, double scale);
/// Draws `part` into a new picture at `scale` pixels per unit.
ArtPicture renderPart(const PartArt& part, double scale);

} // namespace content::pets
