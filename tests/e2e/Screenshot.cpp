/*
 * Loads an image file into a texture page and reads single pixels from it. A failed load leaves
 * the page null, so ok() must hold before a size or pixel is asked for.
 */
#include "e2e/Screenshot.h"

#include "platform/assets/TextureStore.h"

#include <cstdlib>

namespace e2e {

Screenshot::Screenshot(const std::filesystem::path& path) {
    auto loaded = platform::TextureStore::loadBitmap(path.string());
    m_error = loaded.error;
    if (loaded.picture) {
        m_page = loaded.picture->page;
    }
}

int Screenshot::channel(int x, int y, int c) const {
    // Four values a pixel, row after row: at width 480, pixel (2, 1) starts at (480 + 2) * 4 =
    // 1928.
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width()) +
                           static_cast<std::size_t>(x)) *
                          4;
    return m_page->pixels()[i + static_cast<std::size_t>(c)];
}

std::uint32_t Screenshot::rgb(int x, int y) const {
    return (static_cast<std::uint32_t>(channel(x, y, 0)) << 16) |
           (static_cast<std::uint32_t>(channel(x, y, 1)) << 8) |
           static_cast<std::uint32_t>(channel(x, y, 2));
}

// The tolerance is inclusive: 0x102030 and 0x152030 match at 5, not at 4.
bool colourNear(std::uint32_t got, std::uint32_t want, int tolerance) {
    for (int shift : {16, 8, 0}) {
        const int g = static_cast<int>((got >> shift) & 0xFF);
        const int w = static_cast<int>((want >> shift) & 0xFF);
        if (std::abs(g - w) > tolerance) {
            return false;
        }
    }
    return true;
}

} // namespace e2e
