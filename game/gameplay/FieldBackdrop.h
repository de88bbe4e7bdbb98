#pragma once

#include "platform/display/Quad.h"

/// Plain scenery behind the field until the stadium draws its own: a sky over the whole
/// stage on the back layer and the ground strip (the ground body's top face, y 440, down to
/// the field's bottom) on the ground layer.
class FieldBackdrop {
public:
    static constexpr std::uint32_t SKY_COLOR = 0xBFE6FF;
    static constexpr std::uint32_t GRASS_COLOR = 0x5DAE4A;
    static constexpr std::uint32_t SOIL_COLOR = 0x8A5A33;
    static constexpr float GROUND_TOP = 440.0f;
    static constexpr float GRASS_DEPTH = 14.0f;

    FieldBackdrop();
    ~FieldBackdrop();
    FieldBackdrop(const FieldBackdrop&) = delete;
    FieldBackdrop& operator=(const FieldBackdrop&) = delete;

private:
    platform::QuadPtr m_sky;
    platform::QuadPtr m_soil;
    platform::QuadPtr m_grass;
};
