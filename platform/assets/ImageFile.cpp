#include "platform/assets/ImageFile.h"

#include "platform/assets/PictureHeader.h"
#include "platform/util/RegularFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <vector>

namespace platform {

namespace {

// A page wider or taller than this is not one we made; refuse it before allocating.
constexpr int maxPageSide = 16384;
// Nor is one of more pixels than this (our largest page is about 2048 x 2048): decoding a
// small file that claims 16384 x 16384 would take gigabytes.
constexpr long long maxPagePixels = 16LL << 20;

bool sizeInRange(int width, int height) {
    return width > 0 && height > 0 && width <= maxPageSide && height <= maxPageSide &&
           static_cast<long long>(width) * height <= maxPagePixels;
}
// A picture file larger than this is not one we made either.
constexpr std::size_t maxFileBytes = 256u << 20;

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

} // namespace

std::shared_ptr<TexturePage> ImageFile::decode(const std::string& path, const std::string& pageName,
                                               std::string& error) {
    Pixels pixels;
    if (!decodePixels(path, pixels, error)) {
        return nullptr;
    }
    auto page = std::make_shared<TexturePage>(pageName, pixels.width, pixels.height,
                                              std::move(pixels.rgba));
    page->setSource([path] {
        Pixels again;
        std::string why;
        if (!decodePixels(path, again, why)) {
            SDL_Log("%s", why.c_str());
        }
        return std::move(again.rgba);
    });
    return page;
}

bool ImageFile::decodePixels(const std::string& path, Pixels& out, std::string& error) {
    const auto file = RegularFile::read(path, maxFileBytes);
    if (file.status != RegularFile::Status::Ok) {
        error = file.error;
        return false;
    }
    std::string why;
    const auto header = PictureHeader::read(file.bytes, why);
    if (!header) {
        error = path + ": cannot decode the picture (" + why + ")";
        return false;
    }
    if (!sizeInRange(header->width, header->height)) {
        error = path + ": picture size " + std::to_string(header->width) + "x" +
                std::to_string(header->height) + " is out of range";
        return false;
    }
    SDL_RWops* bytes = SDL_RWFromConstMem(file.bytes.data(), static_cast<int>(file.bytes.size()));
    SurfacePtr loaded(
        IMG_LoadTyped_RW(bytes, 1, header->kind == PictureHeader::Kind::Png ? "PNG" : "JPG"));
    if (!loaded) {
        error = path + ": cannot decode the picture (" + IMG_GetError() + ")";
        return false;
    }
    if (!sizeInRange(loaded->w, loaded->h)) {
        error = path + ": picture size " + std::to_string(loaded->w) + "x" +
                std::to_string(loaded->h) + " is out of range";
        return false;
    }
    // A picture with alpha usually decodes as RGBA already; only others are converted.
    SurfacePtr converted;
    SDL_Surface* rgba = loaded.get();
    if (loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
        converted.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!converted) {
            error = path + ": cannot convert the picture to RGBA (" + SDL_GetError() + ")";
            return false;
        }
        loaded.reset();
        rgba = converted.get();
    }
    if (SDL_LockSurface(rgba) != 0) {
        error = path + ": cannot read the picture's pixels (" + SDL_GetError() + ")";
        return false;
    }
    const auto rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
    out.rgba.clear();
    out.rgba.reserve(rowBytes * static_cast<std::size_t>(rgba->h));
    for (int y = 0; y < rgba->h; ++y) {
        const std::uint8_t* row = source + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        out.rgba.insert(out.rgba.end(), row, row + rowBytes);
    }
    SDL_UnlockSurface(rgba);
    out.width = rgba->w;
    out.height = rgba->h;
    return true;
}

} // namespace platform
