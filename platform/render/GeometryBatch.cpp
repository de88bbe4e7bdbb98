#include "platform/render/GeometryBatch.h"

namespace platform {

void GeometryBatch::use(SDL_Texture* texture, SDL_BlendMode blend) {
    if (texture != m_texture || blend != m_blend) {
        flush();
        m_texture = texture;
        m_blend = blend;
    }
}

void GeometryBatch::addQuad(SDL_Texture* texture, SDL_BlendMode blend,
                            const SDL_Vertex (&corners)[4]) {
    use(texture, blend);
    const int base = static_cast<int>(m_vertices.size());
    m_vertices.insert(m_vertices.end(), corners, corners + 4);
    m_indices.insert(m_indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void GeometryBatch::addTriangles(SDL_Texture* texture, SDL_BlendMode blend,
                                 const std::vector<SDL_Vertex>& vertices,
                                 const std::vector<int>& indices) {
    if (indices.empty()) {
        return;
    }
    use(texture, blend);
    const int base = static_cast<int>(m_vertices.size());
    m_vertices.insert(m_vertices.end(), vertices.begin(), vertices.end());
    for (int index : indices) {
        m_indices.push_back(base + index);
    }
}

void GeometryBatch::flush() {
    if (m_indices.empty()) {
        return;
    }
    if (m_texture) {
        // The blend mode is read when the call is queued, so one texture can serve both.
        SDL_SetTextureBlendMode(m_texture, m_blend);
    }
    SDL_RenderGeometry(m_renderer, m_texture, m_vertices.data(),
                       static_cast<int>(m_vertices.size()), m_indices.data(),
                       static_cast<int>(m_indices.size()));
    ++m_drawCalls;
    m_vertices.clear();
    m_indices.clear();
}

int GeometryBatch::takeDrawCalls() {
    const int calls = m_drawCalls;
    m_drawCalls = 0;
    return calls;
}

} // namespace platform
