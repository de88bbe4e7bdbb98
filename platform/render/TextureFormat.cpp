/*
 * Picks the pixel format from the renderer's own list, with RGBA32 also for a null renderer or
 * failed query.
 */
#include "platform/render/TextureFormat.h"

#include <SDL.h>

namespace platform {

std::uint32_t textureFormatFor(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0) {
        for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
            const Uint32 format = info.texture_formats[i];
            // FOURCC formats such as YUV fall outside what the bit macros describe.
            if (!SDL_ISPIXELFORMAT_FOURCC(format) && SDL_BITSPERPIXEL(format) == 32 &&
                SDL_ISPIXELFORMAT_ALPHA(format)) {
                return format;
            }
        }
    }
    return SDL_PIXELFORMAT_RGBA32;
}

} // namespace platform
