#include "platform/display/Mesh.h"

#include "platform/display/DisplayVisitor.h"

#include <algorithm>

namespace platform {

Mesh::Mesh(PicturePtr picture) : m_picture(std::move(picture)) {}

void Mesh::setTriangleStrip(int vertexCount) {
    DisplayChanges::mark();
    m_indices.clear();
    for (int k = 0; k + 2 < vertexCount; ++k) {
        m_indices.insert(m_indices.end(), {k, k + 1, k + 2});
    }
}

Rect Mesh::localBounds() const {
    if (m_vertices.empty()) {
        return {};
    }
    // Starting from a real vertex rather than 0 keeps the origin out of the bounds. Vertices that
    // no index uses still count.
    float minX = m_vertices.front().x;
    float maxX = minX;
    float minY = m_vertices.front().y;
    float maxY = minY;
    for (const MeshVertex& v : m_vertices) {
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y);
        maxY = std::max(maxY, v.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

void Mesh::accept(DisplayVisitor& visitor) {
    visitor.visit(*this);
}

} // namespace platform
