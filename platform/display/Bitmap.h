#pragma once

#include <cstdint>
#include <vector>

namespace platform {

/// A plain CPU-side picture: straight-alpha RGBA, rows top to bottom.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    bool empty() const { return width <= 0 || height <= 0; }
    /// The pixel at (x, y) as 0xRRGGBBAA; 0 outside the bitmap.
    std::uint32_t pixel(int x, int y) const;
};

} // namespace platform
