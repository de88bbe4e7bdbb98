#include "platform/render/BitmapIo.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstddef>

namespace platform {

namespace {

bool fail(std::string* error, const std::string& message) {
    if (error) {
        *error = message;
    }
    return false;
}

// A surface over the bitmap's own pixels (not copied); null when the bitmap is malformed.
SDL_Surface* wrap(const Bitmap& bitmap) {
    const std::size_t expected = static_cast<std::size_t>(std::max(0, bitmap.width)) *
                                 static_cast<std::size_t>(std::max(0, bitmap.height)) * 4;
    if (bitmap.empty() || bitmap.rgba.size() != expected) {
        return nullptr;
    }
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.rgba.data()),
                                              bitmap.width, bitmap.height, 32, bitmap.width * 4,
                                              SDL_PIXELFORMAT_RGBA32);
}

} // namespace

bool savePng(const Bitmap& bitmap, const std::string& path, std::string* error) {
    SDL_Surface* surface = wrap(bitmap);
    if (!surface) {
        return fail(error, "cannot write '" + path + "': the bitmap is empty or malformed");
    }
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok || fail(error, "cannot write '" + path + "': " + IMG_GetError());
}

bool saveJpeg(const Bitmap& bitmap, const std::string& path, int quality, std::string* error) {
    SDL_Surface* surface = wrap(bitmap);
    if (!surface) {
        return fail(error, "cannot write '" + path + "': the bitmap is empty or malformed");
    }
    const bool ok = IMG_SaveJPG(surface, path.c_str(), std::clamp(quality, 0, 100)) == 0;
    SDL_FreeSurface(surface);
    return ok || fail(error, "cannot write '" + path + "': " + IMG_GetError());
}

} // namespace platform
