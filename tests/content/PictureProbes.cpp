/*
 * Probes the pixels of a trimmed picture straight from its texture page, four bytes each with
 * alpha last. Edge checks go through alphaAt in untrimmed frame coordinates, while paletteOf walks
 * just the stored region.
 */
#include "content/PictureProbes.h"

#include <algorithm>
#include <set>

namespace content_test {

double alphaAt(const platform::Picture& picture, int fx, int fy) {
    // Shifts a frame point into the stored region: with frame.x at 5, fx 7 is column 2, and fx 3
    // gives -2, which counts as transparent.
    const int x = fx - picture.frame.x;
    const int y = fy - picture.frame.y;
    if (x < 0 || y < 0 || x >= picture.region.w || y >= picture.region.h) {
        return 0;
    }
    const auto& pixels = picture.page->pixels();
    const std::size_t at = (static_cast<std::size_t>(picture.region.y + y) * picture.page->width() +
                            static_cast<std::size_t>(picture.region.x + x)) *
                           4;
    return pixels[at + 3] / 255.0;
}

double edgeAlpha(const platform::Picture& picture) {
    double edge = 0;
    for (int x = 0; x < picture.width(); ++x) {
        edge = std::max(edge, alphaAt(picture, x, 0));
    }
    for (int y = 0; y < picture.height(); ++y) {
        edge = std::max(edge, alphaAt(picture, 0, y));
    }
    return edge;
}

Palette paletteOf(const platform::Picture& picture) {
    const auto& pixels = picture.page->pixels();
    std::set<int> colours;
    int dark = 0;
    int opaque = 0;
    for (int y = 0; y < picture.region.h; ++y) {
        for (int x = 0; x < picture.region.w; ++x) {
            const std::size_t at =
                (static_cast<std::size_t>(picture.region.y + y) * picture.page->width() +
                 static_cast<std::size_t>(picture.region.x + x)) *
                4;
            // Soft edge pixels count neither towards the dark share nor as colours.
            if (pixels[at + 3] < 250) {
                continue;
            }
            ++opaque;
            // The limit is a channel sum of 229.5, so 229 is dark and 230 is not.
            if (pixels[at] + pixels[at + 1] + pixels[at + 2] < 3 * 255 * 0.3) {
                ++dark;
            }
            // Packs the top four bits of each channel into one key: 0x12, 0x34, 0x56 become 0x135.
            colours.insert((pixels[at] >> 4) << 8 | (pixels[at + 1] >> 4) << 4 |
                           (pixels[at + 2] >> 4));
        }
    }
    return {opaque > 0 ? static_cast<double>(dark) / opaque : 0, colours.size()};
}

} // namespace content_test
