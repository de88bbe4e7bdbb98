/*
 * Maps a fixed play-field square into picture pixels and keeps it inside the picture.
 */
#include "gameplay/ShareSquare.h"

#include <algorithm>
#include <cmath>

namespace {

// Whole pixels, cut as the formula cuts; the small lift keeps 399.99998 from becoming 399.
int cut(double pixels) {
    return static_cast<int>(std::floor(pixels + 1e-3));
}

} // namespace

ShareSquare ShareSquare::Of(const platform::Viewport& fit, double yOffset, int pictureWidth,
                            int pictureHeight) {
    ShareSquare square;
    if (fit.scale <= 0 || pictureWidth <= 0 || pictureHeight <= 0) {
        return square;
    }
    const double scale = fit.scale;
    // The side is settled first: being no larger than the picture, it keeps the clamp limits below
    // from going negative. Scale 1.5 gives 300, or 240 in a picture 240 high.
    square.side = std::min({cut(FIELD_SIDE * scale), pictureWidth, pictureHeight});
    square.x = std::clamp(cut(fit.x + FIELD_X * scale), 0, pictureWidth - square.side);
    square.y = std::clamp(cut(fit.y + (FIELD_Y + yOffset) * scale), 0, pictureHeight - square.side);
    return square;
}
