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
    /// A copy of the `w` x `h` rectangle at (x, y), cut to the bitmap's bounds; empty when
    /// nothing of it lies inside.
    Bitmap region(int x, int y, int w, int h) const;
};

} // namespace platform
