#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Geometry.h"

#include <cstdint>
#include <memory>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class DisplayObject;
class Stage;
class TextureCache;
class TexturePage;
class GeometryBatch;

/// What the last frame cost.
struct RenderStats {
    /// SDL_RenderGeometry and SDL_RenderFillRects calls.
    int drawCalls = 0;
    /// Pictures, quads, text fields and meshes drawn.
    int objects = 0;
    /// Textures created from pages in this frame.
    int uploads = 0;
};

/// Draws the display list with an SDL_Renderer it is given (a window's, or a software
/// renderer on a surface for headless runs and tests). Consecutive pictures of one atlas
/// page with one blend mode go out as one SDL_RenderGeometry call, and runs of unrotated
/// solid quads of one colour as one SDL_RenderFillRects call. Keeps its own textures keyed by
/// page id and generation, uploaded on first use in the renderer's fast pixel format.
class Renderer {
public:
    /// `renderer` is not owned and must outlive this object.
    explicit Renderer(SDL_Renderer* renderer);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Clears the current target black (the letterbox bars) and draws the root, then the
    /// overlay, through the stage's viewport. Does not present.
    void render(Stage& stage);
    /// Draws the stage into `target` (a texture made with SDL_TEXTUREACCESS_TARGET), fitted
    /// show-all into the texture's size. False if the texture cannot be a target.
    bool renderToTexture(Stage& stage, SDL_Texture* target);
    /// Draws the stage, fitted show-all, into an offscreen picture of that size and reads
    /// it back; empty on failure.
    Bitmap renderToBitmap(Stage& stage, int width, int height);
    /// Draws one object and what it holds into the current target, `toPixels` mapping its
    /// parent's space to target pixels; nothing is cleared.
    void renderObject(DisplayObject& object, const Matrix& toPixels);
    /// Draws one object (on or off the stage) into a transparent offscreen picture of that
    /// size, `toPixels` mapping its parent's space to the picture's pixels; empty on failure.
    Bitmap renderObjectToBitmap(DisplayObject& object, const Matrix& toPixels, int width,
                                int height);
    /// Reads the current target back (RGBA); empty on failure.
    Bitmap readPixels() const;
    /// Presents the window's frame.
    void present();

    /// Uploads `page` now, as drawing it unfiltered would, so that no frame that shows it pays
    /// for the upload (a page read from a file then drops its pixels).
    void prepare(const std::shared_ptr<TexturePage>& page);
    /// Forgets every GPU texture (they are lost); each is uploaded again at its next use.
    void onContextLost();
    const RenderStats& stats() const { return m_stats; }
    SDL_Renderer* sdlRenderer() const { return m_renderer; }

private:
    void drawTree(DisplayObject& object, const Matrix& toPixels, float pixelScale);

    SDL_Renderer* m_renderer;
    // The renderer's fast pixel format, for textures and render targets alike.
    std::uint32_t m_format;
    std::unique_ptr<TextureCache> m_textures;
    std::unique_ptr<GeometryBatch> m_batch;
    // Pictures on whole pixels at their own size are copied rather than batched (on the
    // software renderer).
    bool m_copyPictures = false;
    RenderStats m_stats;
};

} // namespace platform
