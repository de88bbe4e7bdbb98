/*
 * Reads single pixels and cuts out rectangles from a packed buffer of four bytes per pixel. Width,
 * height and buffer are separate public fields that may disagree, so both methods also check the
 * buffer's size.
 */
#include "platform/display/Bitmap.h"

#include <algorithm>
#include <cstddef>

namespace platform {

std::uint32_t Bitmap::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return 0;
    }
    // In a bitmap 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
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

Bitmap Bitmap::region(int x, int y, int w, int h) const {
    const int left = std::max(0, x);
    const int top = std::max(0, y);
    // The right edge is counted from the uncut x, so a part hanging over the left side is lost: x
    // = -2 and w = 5 leave columns 0 to 2.
    const int right = std::min(width, x + std::max(0, w));
    const int bottom = std::min(height, y + std::max(0, h));
    const std::size_t rowBytes = static_cast<std::size_t>(std::max(0, width)) * 4;
    // The emptiness tests come first so that height is known to be positive before it is cast to
    // an unsigned type. The size test then keeps every row copy below inside the buffer.
    if (right <= left || bottom <= top ||
        rgba.size() < rowBytes * static_cast<std::size_t>(height)) {
        return {};
    }
    Bitmap part;
    part.width = right - left;
    part.height = bottom - top;
    const std::size_t partRow = static_cast<std::size_t>(part.width) * 4;
    part.rgba.resize(partRow * static_cast<std::size_t>(part.height));
    for (int row = 0; row < part.height; ++row) {
        const auto from = rgba.begin() + static_cast<std::ptrdiff_t>(
                                             static_cast<std::size_t>(top + row) * rowBytes +
                                             static_cast<std::size_t>(left) * 4);
        std::copy(from, from + static_cast<std::ptrdiff_t>(partRow),
                  part.rgba.begin() +
                      static_cast<std::ptrdiff_t>(static_cast<std::size_t>(row) * partRow));
    }
    return part;
}

} // namespace platform
