/*
 * Holds a 4x5 colour matrix, chains two into one and applies the result to single pixels. The key
 * is computed from the values in the constructor, and no method changes the values afterwards, so
 * the two stay in step.
 */
#include "platform/display/ColorMatrixFilter.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

// The ones sit at indices 0, 6, 12 and 18, because each row has five entries.
constexpr ColorMatrixFilter::Values identityValues() {
    return {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
}

// FNV-1a over the bytes of the values: equal matrices give equal keys.
std::uint64_t hashValues(const ColorMatrixFilter::Values& values) {
    std::uint64_t hash = 1469598103934665603ull;
    unsigned char bytes[sizeof(float)];
    for (float v : values) {
        std::memcpy(bytes, &v, sizeof v);
        for (unsigned char byte : bytes) {
            hash = (hash ^ byte) * 1099511628211ull;
        }
    }
    return hash;
}

} // namespace

ColorMatrixFilter::ColorMatrixFilter() : ColorMatrixFilter(identityValues()) {}

ColorMatrixFilter::ColorMatrixFilter(const Values& values)
    : m_values(values), m_key(hashValues(values)) {}

std::shared_ptr<ColorMatrixFilter> ColorMatrixFilter::grey() {
    // The weights add up to 1, so white stays white; using the same row three times makes red,
    // green and blue equal.
    constexpr float r = 0.3086f;
    constexpr float g = 0.6094f;
    constexpr float b = 0.082f;
    return std::make_shared<ColorMatrixFilter>(
        Values{r, g, b, 0, 0, r, g, b, 0, 0, r, g, b, 0, 0, 0, 0, 0, 1, 0});
}

ColorMatrixFilter ColorMatrixFilter::then(const ColorMatrixFilter& outer) const {
    // Treat each as a 5x5 matrix with an implicit last row (0 0 0 0 1): result = outer * this.
    const Values& o = outer.m_values;
    const Values& m = m_values;
    Values out{};
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 5; ++col) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) {
                sum += o[row * 5 + k] * m[k * 5 + col];
            }
            // The implicit last row adds outer's own offset to the last column only. If this
            // filter adds 0.1 to red and outer doubles red and adds 0.2, the combined offset is 2
            // * 0.1 + 0.2 = 0.4.
            if (col == 4) {
                sum += o[row * 5 + 4];
            }
            out[row * 5 + col] = sum;
        }
    }
    return ColorMatrixFilter(out);
}

void ColorMatrixFilter::apply(std::uint8_t* rgba) const {
    // Each output row needs all four original channels, so they are copied before the first one is
    // overwritten.
    const float in[4] = {static_cast<float>(rgba[0]), static_cast<float>(rgba[1]),
                         static_cast<float>(rgba[2]), static_cast<float>(rgba[3])};
    for (int row = 0; row < 4; ++row) {
        const float* m = &m_values[static_cast<std::size_t>(row) * 5];
        const float v = m[0] * in[0] + m[1] * in[1] + m[2] * in[2] + m[3] * in[3] + m[4] * 255.0f;
        // Adding 0.5 makes the truncating cast round to nearest: 99.6 becomes 100.1 and then 100.
        // The clamp must come before the cast, as converting an out-of-range float is undefined.
        rgba[row] = static_cast<std::uint8_t>(std::clamp(v + 0.5f, 0.0f, 255.0f));
    }
}

} // namespace platform
