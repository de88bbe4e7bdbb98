#pragma once

#include <SDL.h>

#include <vector>

namespace platform {

/// Collects consecutive draws that share one state and sends them to SDL as one call:
/// triangles of one texture and blend mode as one SDL_RenderGeometry call, solid rectangles
/// of one colour and blend mode as one SDL_RenderFillRects call. A change of kind, texture,
/// colour or blend mode sends what was collected, so the draw order is kept. A copied picture
/// goes out as one SDL_RenderCopyF in its place in that order.
class GeometryBatch {
public:
    explicit GeometryBatch(SDL_Renderer* renderer) : m_renderer(renderer) {}

    /// Adds a quad given by its four corners in order top-left, top-right, bottom-right,
    /// bottom-left.
    void addQuad(SDL_Texture* texture, SDL_BlendMode blend, const SDL_Vertex (&corners)[4]);
    /// Adds triangles; `indices` refer to `vertices` (already checked to be in range).
    void addTriangles(SDL_Texture* texture, SDL_BlendMode blend,
                      const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices);
    /// Adds a solid rectangle in target pixels. An opaque one with the normal blend mode is
    /// written without blending, which gives the same pixels faster.
    void addFill(const SDL_FRect& rect, SDL_Color color, SDL_BlendMode blend);
    /// Copies `src` of `texture` to `dst` of the target, stretched to fit, tinted by `color`.
    void addCopy(SDL_Texture* texture, SDL_BlendMode blend, const SDL_Rect& src,
                 const SDL_FRect& dst, SDL_Color color);
    /// Sends what was collected.
    void flush();
    /// Draw calls made since the last call.
    int takeDrawCalls();

private:
    void use(SDL_Texture* texture, SDL_BlendMode blend);
    void flushTriangles();
    void flushFills();

    SDL_Renderer* m_renderer;
    SDL_Texture* m_texture = nullptr;
    SDL_BlendMode m_blend = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
    SDL_Color m_fillColor{0, 0, 0, 0};
    SDL_BlendMode m_fillBlend = SDL_BLENDMODE_NONE;
    std::vector<SDL_FRect> m_fills;
    int m_drawCalls = 0;
};

} // namespace platform
