/*
 * Encodes bitmaps as PNG or JPEG through SDL_image, into a file or a byte string. Each call checks
 * the bitmap, lays a temporary surface over its pixels, encodes and frees the surface, so the
 * bitmap must stay unchanged meanwhile. Encoding into memory goes through a custom SDL stream that
 * appends to the caller's string.
 */
#include "platform/render/BitmapIo.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstddef>

namespace platform {

namespace {

// The constant false lets callers write `ok || fail(...)` and return the result directly.
bool fail(std::string* error, const std::string& message) {
    if (error) {
        *error = message;
    }
    return false;
}

// A surface over the bitmap's own pixels (not copied); null when the bitmap is malformed.
SDL_Surface* wrap(const Bitmap& bitmap) {
    // Negative sides become 0 before the cast, which would otherwise make them huge; a 3x2 bitmap
    // must hold 24 bytes.
    const std::size_t expected = static_cast<std::size_t>(std::max(0, bitmap.width)) *
                                 static_cast<std::size_t>(std::max(0, bitmap.height)) * 4;
    if (bitmap.empty() || bitmap.rgba.size() != expected) {
        return nullptr;
    }
    // The pitch of width * 4 means rows without padding. SDL does not own these pixels, so freeing
    // the surface leaves the bitmap's data in place.
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.rgba.data()),
                                              bitmap.width, bitmap.height, 32, bitmap.width * 4,
                                              SDL_PIXELFORMAT_RGBA32);
}

// A write-only stream that appends to a string, for encoding into memory.
SDL_RWops* appendingStream(std::string& bytes) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) {
        return nullptr;
    }
    stream->type = SDL_RWOPS_UNKNOWN;
    // The stream holds only this pointer, so the string must outlive it.
    stream->hidden.unknown.data1 = &bytes;
    stream->size = [](SDL_RWops* rw) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(rw->hidden.unknown.data1)->size());
    };
    stream->seek = [](SDL_RWops* rw, Sint64 offset, int whence) -> Sint64 {
        // Only "where am I" is answered: the end, where every write goes.
        const auto size =
            static_cast<Sint64>(static_cast<std::string*>(rw->hidden.unknown.data1)->size());
        // After 10 bytes, a seek by 0 from the current position or the end gives 10; anything else
        // gives -1.
        return offset == 0 && (whence == RW_SEEK_CUR || whence == RW_SEEK_END) ? size : -1;
    };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* rw, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(rw->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        // SDL expects the number of objects written, not the number of bytes.
        return count;
    };
    stream->close = [](SDL_RWops* rw) -> int {
        // Frees only the stream; the string with the encoded bytes stays with the caller.
        SDL_FreeRW(rw);
        return 0;
    };
    return stream;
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

bool encodeJpeg(const Bitmap& bitmap, int quality, std::string& bytes, std::string* error) {
    // Cleared first, so a malformed bitmap also leaves no old bytes behind.
    bytes.clear();
    SDL_Surface* surface = wrap(bitmap);
    if (!surface) {
        return fail(error, "cannot encode JPEG: the bitmap is empty or malformed");
    }
    SDL_RWops* stream = appendingStream(bytes);
    // The argument 1 makes SDL_image close the stream, which runs the close callback above, so it
    // is not freed again here.
    const bool ok = stream && IMG_SaveJPG_RW(surface, stream, 1, std::clamp(quality, 0, 100)) == 0;
    SDL_FreeSurface(surface);
    // Partly written output is discarded, and success without any bytes counts as a failure.
    if (!ok || bytes.empty()) {
        bytes.clear();
        return fail(error, std::string("cannot encode JPEG: ") + IMG_GetError());
    }
    return true;
}

} // namespace platform
