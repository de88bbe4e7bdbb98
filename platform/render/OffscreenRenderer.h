#pragma once

#include "platform/display/Bitmap.h"

#include <memory>

struct SDL_Surface;
struct SDL_Renderer;

namespace platform {

class Renderer;
class Stage;

/// A renderer of its own on SDL's software renderer, needing no window or video driver:
/// draws a stage into pictures for tests and tools, with the same pixels on every machine.
class OffscreenRenderer {
public:
    OffscreenRenderer();
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    /// False when SDL could not make the software renderer; every picture is then empty.
    bool ready() const { return m_renderer != nullptr; }
    /// Draws the stage, fitted show-all and cleared opaque black, into a new picture of
    /// that size; empty on failure.
    Bitmap renderToBitmap(Stage& stage, int width, int height);

private:
    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_sdl = nullptr;
    std::unique_ptr<Renderer> m_renderer;
};

} // namespace platform
