#pragma once

#include "pets/PartArt.h"

#include <string>

namespace content::pets {

/// A pointing hand whose fingertip is its anchor, the palm below and to the right; `size` is its
/// height in skeleton units, `outline` the outline width in the same units.
PartArt touchHandArt(const std::string& name, double size, double outline);
/// A ring round a touch point, `radius` in skeleton units.
PartArt touchRingArt(const std::string& name, double radius, double outline);
/// A soft disc under a held touch, `radius` in skeleton units.
PartArt touchPulseArt(const std::string& name, double radius);

} // namespace content::pets
