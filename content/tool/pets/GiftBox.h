#pragma once

#include "pets/Ink.h"

namespace content::pets {

/// A wrapped gift box centred on (cx, cy), `w` wide and `h` high (lid included), with a ribbon
/// cross and a bow; `outline` is the outline width in the caller's units.
void drawGiftBox(const Ink& ink, double cx, double cy, double w, double h, Rgb paper, Rgb ribbon,
                 double outline);
/// Only the lid of such a box, centred on (cx, cy).
void drawGiftLid(const Ink& ink, double cx, double cy, double w, double h, Rgb paper, Rgb ribbon,
                 double outline);
/// A round burst of `rays` light rays of radius `r`, drawn with a fade to the rim.
void drawRays(const Ink& ink, double r, int rays, Rgb c);

} // namespace content::pets
