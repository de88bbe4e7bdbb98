/*
 * Stacks a 1x1 surface, a software renderer on it and a Renderer, each needing the one before, and
 * passes picture requests to the last.
 */
#include "platform/render/OffscreenRenderer.h"

#include "platform/render/Renderer.h"

#include <SDL.h>

namespace platform {

OffscreenRenderer::OffscreenRenderer() {
    // The surface is only the renderer's home; every picture is drawn into a texture.
    m_surface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
    m_sdl = m_surface != nullptr ? SDL_CreateSoftwareRenderer(m_surface) : nullptr;
    if (m_sdl != nullptr) {
        m_renderer = std::make_unique<Renderer>(m_sdl);
    }
}

OffscreenRenderer::~OffscreenRenderer() {
    // Goes first, since its textures belong to m_sdl; m_sdl in turn draws on the surface, which is
    // therefore freed last.
    m_renderer.reset();
    if (m_sdl != nullptr) {
        SDL_DestroyRenderer(m_sdl);
    }
    if (m_surface != nullptr) {
        SDL_FreeSurface(m_surface);
    }
}

Bitmap OffscreenRenderer::renderToBitmap(Stage& stage, int width, int height) {
    return m_renderer ? m_renderer->renderToBitmap(stage, width, height) : Bitmap{};
}

} // namespace platform
