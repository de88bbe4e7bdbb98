#include "platform/display/Bitmap.h"

#include <cstddef>

namespace platform {

std::uint32_t Bitmap::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return 0;
    }
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                            static_cast<std::size_t>(x)) *
                           4;
    if (at + 3 >= rgba.size()) {
        return 0;
    }
    return static_cast<std::uint32_t>(rgba[at]) << 24 |
           static_cast<std::uint32_t>(rgba[at + 1]) << 16 |
           static_cast<std::uint32_t>(rgba[at + 2]) << 8 | rgba[at + 3];
}

} // namespace platform
