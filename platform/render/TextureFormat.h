#pragma once

#include <cstdint>

struct SDL_Renderer;

namespace platform {

/// The pixel format textures and render targets use on `renderer`: the first 32-bit format
/// with alpha that the renderer lists, which is the one its fast paths are written for
/// (ARGB8888 on SDL's software renderer and most others). RGBA32 when it lists none.
std::uint32_t textureFormatFor(SDL_Renderer* renderer);

} // namespace platform
