#pragma once

#include "platform/display/DisplayObject.h"

#include <cstdint>

namespace platform {

/// A solid rectangle from (0, 0) to (width, height) in its own space.
class Quad : public DisplayObject {
public:
    Quad(float width, float height, std::uint32_t rgb = 0xFFFFFF);

    float quadWidth() const { return m_width; }
    float quadHeight() const { return m_height; }
    /// Negative sizes count as 0.
    void setSize(float width, float height);
    std::uint32_t color() const { return m_color; }
    void setColor(std::uint32_t rgb) { DisplayChanges::assign(m_color, rgb & 0xFFFFFFu); }

    Rect localBounds() const override;
    void accept(DisplayVisitor& visitor) override;

private:
    float m_width;
    float m_height;
    std::uint32_t m_color;
};

using QuadPtr = std::shared_ptr<Quad>;

} // namespace platform
