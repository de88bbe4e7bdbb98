#pragma once

#include <SDL.h>

#include <vector>

namespace platform {

/// Collects triangles that share one texture and blend mode and sends them to SDL as one
/// SDL_RenderGeometry call; a change of texture or blend mode sends what was collected.
class GeometryBatch {
public:
    explicit GeometryBatch(SDL_Renderer* renderer) : m_renderer(renderer) {}

    /// Adds a quad given by its four corners in order top-left, top-right, bottom-right,
    /// bottom-left.
    void addQuad(SDL_Texture* texture, SDL_BlendMode blend, const SDL_Vertex (&corners)[4]);
    /// Adds triangles; `indices` refer to `vertices` (already checked to be in range).
    void addTriangles(SDL_Texture* texture, SDL_BlendMode blend,
                      const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices);
    /// Sends what was collected.
    void flush();
    /// Draw calls made since the last call.
    int takeDrawCalls();

private:
    void use(SDL_Texture* texture, SDL_BlendMode blend);

    SDL_Renderer* m_renderer;
    SDL_Texture* m_texture = nullptr;
    SDL_BlendMode m_blend = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
    int m_drawCalls = 0;
};

} // namespace platform
