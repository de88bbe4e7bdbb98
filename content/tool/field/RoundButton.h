#pragma once

#include "ArtPack.h"
#include "draw/Colour.h"

#include <cairo.h>

#include <string>
#include <vector>

namespace content {

/// Draws a button icon in white (with gold accents) centred on (0, 0), about 100 wide.
using ButtonIcon = void (*)(cairo_t*);

/// The round button of the HUD and the menus, `size` pixels square: coloured face, darker
/// rim, the icon; the pressed look is darker and sunk.
void drawRoundButton(cairo_t* cr, int size, const Colour& face, bool pressed, ButtonIcon icon);

/// Adds a 180 × 180 button's released and pressed pictures (shown at half scale).
void addRoundButton(std::vector<ArtPicture>& out, const std::string& up, const std::string& down,
                    const Colour& face, ButtonIcon icon);

} // namespace content
