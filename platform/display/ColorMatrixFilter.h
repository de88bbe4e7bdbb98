#pragma once

#include <array>
#include <cstdint>
#include <memory>

namespace platform {

/// A 4x5 colour matrix applied to straight-alpha RGBA: each output channel is
/// m[row*5+0]*r + m[row*5+1]*g + m[row*5+2]*b + m[row*5+3]*a + m[row*5+4]*255
/// (channels 0..255), rows red, green, blue, alpha.
class ColorMatrixFilter {
public:
    using Values = std::array<float, 20>;

    /// The identity matrix.
    ColorMatrixFilter();
    explicit ColorMatrixFilter(const Values& values);

    /// The grey look: red, green and blue rows 0.3086, 0.6094, 0.082, 0, 0; alpha kept.
    static std::shared_ptr<ColorMatrixFilter> grey();

    const Values& values() const { return m_values; }
    /// Applies `outer` after this one.
    ColorMatrixFilter then(const ColorMatrixFilter& outer) const;
    /// Transforms one RGBA pixel in place (values clamped to 0..255).
    void apply(std::uint8_t* rgba) const;
    /// Equal for equal matrices; the renderer keys its filtered textures by it.
    std::uint64_t key() const { return m_key; }

private:
    Values m_values;
    std::uint64_t m_key;
};

using ColorMatrixFilterPtr = std::shared_ptr<const ColorMatrixFilter>;

} // namespace platform
