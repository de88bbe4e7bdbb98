#pragma once

#include "characters/Figure.h"

#include <cstdint>

/// The shorthands every roster file dresses its figures with.
namespace content::roster {

/// A colour from 0xRRGGBB, as the roster writes them.
constexpr Colour c(std::uint32_t rgb, double alpha = 1) {
    return Colour::hex(rgb, alpha);
}

/// A figure with its skeleton name and every other look at its default.
Figure person(const char* name);

/// Clothes: the shirt (and its sleeves), the trousers and the shoes.
void wearing(Figure& f, std::uint32_t shirt, std::uint32_t pants, std::uint32_t shoes);

} // namespace content::roster
