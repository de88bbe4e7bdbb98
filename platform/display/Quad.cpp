#include "platform/display/Quad.h"

#include "platform/display/DisplayVisitor.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// An infinite size becomes 0, like NaN and negative ones.
float validSize(float v) {
    return std::isfinite(v) ? std::max(0.0f, v) : 0.0f;
}
} // namespace

// The mask drops bits above the 24-bit colour.
Quad::Quad(float width, float height, std::uint32_t rgb)
    : m_width(validSize(width)), m_height(validSize(height)), m_color(rgb & 0xFFFFFFu) {}

void Quad::setSize(float width, float height) {
    DisplayChanges::assign(m_width, validSize(width));
    DisplayChanges::assign(m_height, validSize(height));
}

Rect Quad::localBounds() const {
    return {0, 0, m_width, m_height};
}

void Quad::accept(DisplayVisitor& visitor) {
    visitor.visit(*this);
}

} // namespace platform
