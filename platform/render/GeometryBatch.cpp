#include "platform/render/GeometryBatch.h"

namespace platform {

void GeometryBatch::use(SDL_Texture* texture, SDL_BlendMode blend) {
    flushFills();
    if (texture != m_texture || blend != m_blend) {
        // The queued triangles must go out before the members change, because flushTriangles()
        // draws with them.
        flushTriangles();
        m_texture = texture;
        m_blend = blend;
    }
}

void GeometryBatch::addQuad(SDL_Texture* texture, SDL_BlendMode blend,
                            const SDL_Vertex (&corners)[4]) {
    use(texture, blend);
    const int base = static_cast<int>(m_vertices.size());
    m_vertices.insert(m_vertices.end(), corners, corners + 4);
    // The corners must run around the outline, as the two triangles share the diagonal from 0 to
    // 2. With 4 vertices already queued, the indices are 4, 5, 6, 4, 6, 7.
    m_indices.insert(m_indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void GeometryBatch::addTriangles(SDL_Texture* texture, SDL_BlendMode blend,
                                 const std::vector<SDL_Vertex>& vertices,
                                 const std::vector<int>& indices) {
    // Returning before use() keeps an empty mesh from breaking up the current batch.
    if (indices.empty()) {
        return;
    }
    use(texture, blend);
    const int base = static_cast<int>(m_vertices.size());
    m_vertices.insert(m_vertices.end(), vertices.begin(), vertices.end());
    for (int index : indices) {
        // Callers number vertices from 0 within their own mesh; base shifts them to their place in
        // the shared array.
        m_indices.push_back(base + index);
    }
}

void GeometryBatch::addFill(const SDL_FRect& rect, SDL_Color color, SDL_BlendMode blend) {
    flushTriangles();
    // An opaque fill looks the same without blending. Switching before the comparison lets it join
    // a run of unblended fills of that colour.
    if (blend == SDL_BLENDMODE_BLEND && color.a == 255) {
        blend = SDL_BLENDMODE_NONE;
    }
    const bool sameRun = color.r == m_fillColor.r && color.g == m_fillColor.g &&
                         color.b == m_fillColor.b && color.a == m_fillColor.a &&
                         blend == m_fillBlend;
    if (!sameRun) {
        flushFills();
        m_fillColor = color;
        m_fillBlend = blend;
    }
    m_fills.push_back(rect);
}

void GeometryBatch::addCopy(SDL_Texture* texture, SDL_BlendMode blend, const SDL_Rect& src,
                            const SDL_FRect& dst, SDL_Color color) {
    flush();
    // Tint, alpha and blend mode are read when the call is queued; the tint is put back at
    // once for the triangles that use this texture with their own vertex colours.
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_RenderCopyF(m_renderer, texture, &src, &dst);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    ++m_drawCalls;
}

void GeometryBatch::flush() {
    flushTriangles();
    flushFills();
}

void GeometryBatch::flushTriangles() {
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

void GeometryBatch::flushFills() {
    if (m_fills.empty()) {
        return;
    }
    SDL_SetRenderDrawColor(m_renderer, m_fillColor.r, m_fillColor.g, m_fillColor.b, m_fillColor.a);
    SDL_SetRenderDrawBlendMode(m_renderer, m_fillBlend);
    SDL_RenderFillRectsF(m_renderer, m_fills.data(), static_cast<int>(m_fills.size()));
    ++m_drawCalls;
    m_fills.clear();
}

// Counts the calls since the last take; geometry still queued is not included until it is flushed.
int GeometryBatch::takeDrawCalls() {
    const int calls = m_drawCalls;
    m_drawCalls = 0;
    return calls;
}

} // namespace platform
