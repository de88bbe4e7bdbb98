#include "platform/render/Renderer.h"

#include "platform/display/Container.h"
#include "platform/display/DisplayVisitor.h"
#include "platform/display/Image.h"
#include "platform/display/Mesh.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/render/GeometryBatch.h"
#include "platform/render/TextureCache.h"
#include "platform/render/TextureFormat.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

namespace {

// How far from a whole pixel a position or size may be and still count as one.
constexpr float kWholePixel = 1e-3f;

// Adding 0.5 before the cast rounds to the nearest byte, and the clamp holds values outside 0 to
// 1: 0.5 gives 127.5 + 0.5 = 128, while 1 gives 255.5, held at 255.
std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v * 255.0f + 0.5f, 0.0f, 255.0f));
}

// Unpacks 0xRRGGBB: 0xFF8000 with alpha 0.5 and no filter becomes 255, 128, 0, 128. The filter is
// given an opaque colour, and the alpha it leaves is multiplied into `alpha`.
SDL_Color colorOf(std::uint32_t rgb, float alpha, const ColorMatrixFilter* filter) {
    std::uint8_t c[4] = {static_cast<std::uint8_t>((rgb >> 16) & 0xFF),
                         static_cast<std::uint8_t>((rgb >> 8) & 0xFF),
                         static_cast<std::uint8_t>(rgb & 0xFF), 255};
    if (filter) {
        filter->apply(c);
    }
    return {c[0], c[1], c[2], toByte(alpha * (c[3] / 255.0f))};
}

SDL_BlendMode sdlBlend(BlendMode mode) {
    return mode == BlendMode::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// One walk over the tree: accumulates transform, alpha, blend mode and filter and feeds the
// batch with pixel-space triangles.
class DrawPass : public DisplayVisitor {
public:
    DrawPass(TextureCache& textures, GeometryBatch& batch, RenderStats& stats, float pixelScale,
             bool copyPictures)
        : m_textures(textures), m_batch(batch), m_stats(stats), m_pixelScale(pixelScale),
          m_copyPictures(copyPictures) {}

    // Draws one object with its subtree. The state is copied on entry and put back at the end, so
    // what an object adds reaches its descendants but not its siblings. A hidden or disposed
    // object takes its whole subtree with it.
    void draw(DisplayObject& object, const Matrix& parentToPixels) {
        if (!object.visible() || object.disposed()) {
            return;
        }
        const State saved = m_state;
        // The right-hand matrix applies first: local space to parent space, then parent space to
        // pixels. Alphas multiply, so 0.5 inside 0.5 draws at 0.25.
        m_state.matrix = parentToPixels * object.localMatrix();
        m_state.alpha *= object.alpha();
        if (object.blendMode() != BlendMode::Auto) {
            m_state.blend = object.blendMode();
        }
        if (const auto& own = object.filter()) {
            // The object's own filter works first and the inherited one on its result. m_composed
            // owns the combined filter through a pointer, so its address holds while the vector
            // grows, and it lives until the pass ends.
            if (m_state.filter) {
                m_composed.push_back(
                    std::make_unique<ColorMatrixFilter>(own->then(*m_state.filter)));
                m_state.filter = m_composed.back().get();
            } else {
                m_state.filter = own.get();
            }
        }
        object.accept(*this);
        m_state = saved;
    }

    void visit(Container& container) override {
        // draw has already put the container's own matrix into the state. Children go in list
        // order, so later ones cover earlier ones.
        const Matrix toPixels = m_state.matrix;
        for (const DisplayObjectPtr& child : container.children()) {
            draw(*child, toPixels);
        }
    }

    void visit(Image& image) override {
        const PicturePtr& picture = image.picture();
        if (!picture || !picture->page || m_state.alpha <= 0) {
            return;
        }
        SDL_Texture* texture = m_textures.get(picture->page, m_state.filter, image.smoothing());
        if (!texture) {
            return;
        }
        const TexturePage& page = *picture->page;
        const PixelRect& r = picture->region;
        const Rect local{static_cast<float>(picture->frame.x), static_cast<float>(picture->frame.y),
                         static_cast<float>(r.w), static_cast<float>(r.h)};
        const SDL_Color color = colorOf(image.color(), m_state.alpha, m_state.filter);
        if (copied(texture, {r.x, r.y, r.w, r.h}, local, color)) {
            return;
        }
        const float pw = static_cast<float>(page.width());
        const float ph = static_cast<float>(page.height());
        const Rect uv{r.x / pw, r.y / ph, r.w / pw, r.h / ph};
        addQuad(texture, local, uv, color);
    }

    void visit(Quad& quad) override {
        if (m_state.alpha <= 0 || quad.quadWidth() <= 0 || quad.quadHeight() <= 0) {
            return;
        }
        const SDL_Color color = colorOf(quad.color(), m_state.alpha, m_state.filter);
        const Matrix& m = m_state.matrix;
        if (m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0) {
            // Unrotated and unmirrored: a filled rectangle, which SDL draws far faster than a
            // stretched texture, with the same pixels. Mirrored quads and quads thinner than
            // a pixel keep the textured path, whose edges round differently there.
            const Point p = m.apply({0, 0});
            // With b and c zero, a and d are plain scales: at a = 2 a quad 10 wide fills 20
            // pixels, while one 0.4 wide comes to 0.8 and falls through to the textured path.
            const SDL_FRect rect{p.x, p.y, m.a * quad.quadWidth(), m.d * quad.quadHeight()};
            if (rect.w >= 1 && rect.h >= 1) {
                m_batch.addFill(rect, color, sdlBlend(m_state.blend));
                ++m_stats.objects;
                return;
            }
        }
        if (SDL_Texture* white = m_textures.white()) {
            addQuad(white, quad.localBounds(), {0, 0, 1, 1}, color);
        }
    }

    void visit(TextField& field) override {
        if (m_state.alpha <= 0) {
            return;
        }
        const TextRaster& raster = field.raster(m_pixelScale);
        if (!raster.page) {
            return;
        }
        if (SDL_Texture* texture = m_textures.get(raster.page, m_state.filter, true)) {
            const SDL_Color color = colorOf(0xFFFFFF, m_state.alpha, nullptr);
            if (!copied(texture, {0, 0, raster.page->width(), raster.page->height()}, raster.rect,
                        color)) {
                addQuad(texture, raster.rect, {0, 0, 1, 1}, color);
            }
        }
    }

    void visit(Mesh& mesh) override {
        // Read through the const view: taking the editable one counts as a change.
        const auto& vertices = std::as_const(mesh).vertices();
        const auto& indices = std::as_const(mesh).indices();
        if (vertices.empty() || indices.size() < 3) {
            return;
        }
        // A mesh that ignores inherited alpha uses none of it, not even its own.
        const float alpha = mesh.inheritsAlpha() ? m_state.alpha : 1.0f;
        SDL_Texture* texture = nullptr;
        Rect uv{0, 0, 1, 1};
        const PicturePtr& picture = mesh.picture();
        if (picture && picture->page) {
            texture = m_textures.get(picture->page, m_state.filter, mesh.smoothing());
            const float pw = static_cast<float>(picture->page->width());
            const float ph = static_cast<float>(picture->page->height());
            uv = {picture->region.x / pw, picture->region.y / ph, picture->region.w / pw,
                  picture->region.h / ph};
        } else {
            texture = m_textures.white();
        }
        if (!texture) {
            return;
        }
        m_vertices.clear();
        m_vertices.reserve(vertices.size());
        const ColorMatrixFilter* filter = m_state.filter;
        for (const MeshVertex& v : vertices) {
            const Point p = m_state.matrix.apply({v.x, v.y});
            std::uint8_t c[4] = {toByte(v.r), toByte(v.g), toByte(v.b), 255};
            if (filter) {
                filter->apply(c);
            }
            m_vertices.push_back({{p.x, p.y},
                                  {c[0], c[1], c[2], toByte(v.a * alpha)},
                                  {uv.x + v.u * uv.w, uv.y + v.v * uv.h}});
        }
        // Whole triangles only; any corner out of range drops its triangle.
        m_indices.clear();
        const int count = static_cast<int>(vertices.size());
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            if (std::all_of(indices.begin() + static_cast<std::ptrdiff_t>(i),
                            indices.begin() + static_cast<std::ptrdiff_t>(i + 3),
                            [&](int index) { return index >= 0 && index < count; })) {
                m_indices.insert(m_indices.end(), indices.begin() + static_cast<std::ptrdiff_t>(i),
                                 indices.begin() + static_cast<std::ptrdiff_t>(i + 3));
            }
        }
        m_batch.addTriangles(texture, sdlBlend(m_state.blend), m_vertices, m_indices);
        ++m_stats.objects;
    }

private:
    struct State {
        Matrix matrix;
        float alpha = 1;
        BlendMode blend = BlendMode::Normal;
        const ColorMatrixFilter* filter = nullptr; // owned by the tree or m_composed
    };

    // Copies `src` when the current transform puts `local` on whole target pixels at its own
    // size, unturned: SDL's software renderer copies such a picture far faster than it draws
    // it as two triangles, with the same pixels. Stretched pictures stay triangles, which it
    // draws faster than it stretches a copy.
    bool copied(SDL_Texture* texture, const SDL_Rect& src, const Rect& local, SDL_Color color) {
        const Matrix& m = m_state.matrix;
        if (!m_copyPictures || m.b != 0 || m.c != 0) {
            return false;
        }
        const Point corner = m.apply({local.x, local.y});
        const float x = std::round(corner.x);
        const float y = std::round(corner.y);
        const bool whole = std::abs(corner.x - x) < kWholePixel &&
                           std::abs(corner.y - y) < kWholePixel &&
                           std::abs(m.a * local.w - static_cast<float>(src.w)) < kWholePixel &&
                           std::abs(m.d * local.h - static_cast<float>(src.h)) < kWholePixel;
        if (!whole) {
            return false;
        }
        m_batch.addCopy(texture, sdlBlend(m_state.blend), src,
                        {x, y, static_cast<float>(src.w), static_cast<float>(src.h)}, color);
        ++m_stats.objects;
        return true;
    }

    // Maps all four corners rather than two, so rotation, skew and mirroring survive. The corner
    // order is the one GeometryBatch::addQuad asks for.
    void addQuad(SDL_Texture* texture, const Rect& local, const Rect& uv, SDL_Color color) {
        const Matrix& m = m_state.matrix;
        const Point tl = m.apply({local.x, local.y});
        const Point tr = m.apply({local.right(), local.y});
        const Point br = m.apply({local.right(), local.bottom()});
        const Point bl = m.apply({local.x, local.bottom()});
        const SDL_Vertex corners[4] = {{{tl.x, tl.y}, color, {uv.x, uv.y}},
                                       {{tr.x, tr.y}, color, {uv.right(), uv.y}},
                                       {{br.x, br.y}, color, {uv.right(), uv.bottom()}},
                                       {{bl.x, bl.y}, color, {uv.x, uv.bottom()}}};
        m_batch.addQuad(texture, sdlBlend(m_state.blend), corners);
        ++m_stats.objects;
    }

    TextureCache& m_textures;
    GeometryBatch& m_batch;
    RenderStats& m_stats;
    float m_pixelScale;
    bool m_copyPictures;
    State m_state;
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
    // Filters of nested filtered objects, combined for this pass.
    std::vector<std::unique_ptr<ColorMatrixFilter>> m_composed;
};

// The size of what the renderer draws into now: its target texture, or the window.
bool outputSize(SDL_Renderer* renderer, int& width, int& height) {
    if (SDL_Texture* target = SDL_GetRenderTarget(renderer)) {
        return SDL_QueryTexture(target, nullptr, nullptr, &width, &height) == 0;
    }
    return SDL_GetRendererOutputSize(renderer, &width, &height) == 0;
}

} // namespace

Renderer::Renderer(SDL_Renderer* renderer)
    : m_renderer(renderer), m_format(textureFormatFor(renderer)),
      m_textures(std::make_unique<TextureCache>(renderer, m_format)),
      m_batch(std::make_unique<GeometryBatch>(renderer)) {
    // Only SDL's software renderer copies faster than it draws triangles; on a GPU the
    // batches stay whole.
    SDL_RendererInfo info{};
    m_copyPictures =
        SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Defaulted here, where TextureCache and GeometryBatch are complete types; the header only
// declares them, and unique_ptr needs the full type to delete.
Renderer::~Renderer() = default;

void Renderer::render(Stage& stage) {
    m_stats = {};
    // Before any texture is fetched: sweep starts the frame that get stamps on the entries it
    // returns.
    m_textures->sweep();
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_RenderClear(m_renderer);
    int width = 0;
    int height = 0;
    if (!outputSize(m_renderer, width, height)) {
        return;
    }
    const Viewport vp = showAllViewport(stage.width(), stage.height(), width, height);
    if (vp.scale <= 0) {
        return;
    }
    // Whole pixels of the stage area; what lies outside it stays black.
    const int left = static_cast<int>(std::lround(vp.x));
    const int top = static_cast<int>(std::lround(vp.y));
    // Both edges are rounded and then subtracted: x 10.4 with width 99.3 gives edges 10 and 110,
    // so the clip is 100 wide, where rounding the width alone would give 99.
    const SDL_Rect clip{left, top, static_cast<int>(std::lround(vp.x + vp.width)) - left,
                        static_cast<int>(std::lround(vp.y + vp.height)) - top};
    SDL_RenderSetClipRect(m_renderer, &clip);
    const Matrix toPixels = Matrix::translation(vp.x, vp.y) * Matrix::scaling(vp.scale, vp.scale);
    drawTree(*stage.rootPtr(), toPixels, vp.scale);
    drawTree(*stage.overlayPtr(), toPixels, vp.scale);
    // drawTree has flushed by now, so lifting the clip touches no pending draw.
    SDL_RenderSetClipRect(m_renderer, nullptr);
    m_stats.drawCalls = m_batch->takeDrawCalls();
    m_stats.uploads = m_textures->takeUploads();
}

void Renderer::drawTree(DisplayObject& object, const Matrix& toPixels, float pixelScale) {
    // Keep the tree alive while it is drawn, even if it is the only owner's last reference.
    const auto keep = object.weak_from_this().lock();
    DrawPass pass(*m_textures, *m_batch, m_stats, pixelScale, m_copyPictures);
    pass.draw(object, toPixels);
    m_batch->flush();
}

// Does not sweep, so cached textures do not age here. The lower bound keeps the scale handed to
// text rasters above zero when the matrix shrinks the object to nothing.
void Renderer::renderObject(DisplayObject& object, const Matrix& toPixels) {
    m_stats = {};
    drawTree(object, toPixels, std::max(0.01f, toPixels.uniformScale()));
    m_stats.drawCalls = m_batch->takeDrawCalls();
    m_stats.uploads = m_textures->takeUploads();
}

// render takes its size from the current target, so switching the target is enough to fit the
// stage to the texture. The previous target, null for the window, is put back afterwards.
bool Renderer::renderToTexture(Stage& stage, SDL_Texture* target) {
    SDL_Texture* previous = SDL_GetRenderTarget(m_renderer);
    if (!target || SDL_SetRenderTarget(m_renderer, target) != 0) {
        return false;
    }
    render(stage);
    SDL_SetRenderTarget(m_renderer, previous);
    return true;
}

Bitmap Renderer::renderToBitmap(Stage& stage, int width, int height) {
    if (width <= 0 || height <= 0) {
        return {};
    }
    SDL_Texture* target =
        SDL_CreateTexture(m_renderer, m_format, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!target) {
        return {};
    }
    Bitmap bitmap;
    SDL_Texture* previous = SDL_GetRenderTarget(m_renderer);
    if (SDL_SetRenderTarget(m_renderer, target) == 0) {
        render(stage);
        // Has to come before the target is switched back, since readPixels reads the current one.
        bitmap = readPixels();
        SDL_SetRenderTarget(m_renderer, previous);
    }
    SDL_DestroyTexture(target);
    return bitmap;
}

Bitmap Renderer::renderObjectToBitmap(DisplayObject& object, const Matrix& toPixels, int width,
                                      int height) {
    if (width <= 0 || height <= 0) {
        return {};
    }
    SDL_Texture* target =
        SDL_CreateTexture(m_renderer, m_format, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!target) {
        return {};
    }
    Bitmap bitmap;
    SDL_Texture* previous = SDL_GetRenderTarget(m_renderer);
    if (SDL_SetRenderTarget(m_renderer, target) == 0) {
        // A new texture has undefined contents, so it is cleared to transparent first;
        // renderObject itself clears nothing.
        SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 0);
        SDL_RenderClear(m_renderer);
        renderObject(object, toPixels);
        bitmap = readPixels();
        SDL_SetRenderTarget(m_renderer, previous);
    }
    SDL_DestroyTexture(target);
    return bitmap;
}

Bitmap Renderer::readPixels() const {
    int width = 0;
    int height = 0;
    if (!outputSize(m_renderer, width, height) || width <= 0 || height <= 0) {
        return {};
    }
    Bitmap bitmap;
    bitmap.width = width;
    bitmap.height = height;
    // Widened before multiplying, so a large picture does not overflow int. RGBA32 is four bytes
    // in the order R, G, B, A on any machine, hence the pitch of width * 4.
    bitmap.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    if (SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.rgba.data(),
                             width * 4) != 0) {
        return {};
    }
    return bitmap;
}

void Renderer::present() {
    SDL_RenderPresent(m_renderer);
}

void Renderer::prepare(const std::shared_ptr<TexturePage>& page) {
    // Pictures are drawn smoothed unless they ask otherwise: the copy they will use.
    m_textures->get(page, nullptr, true);
    // Not a frame's upload: the stats count what drawing itself had to upload.
    m_textures->takeUploads();
}

void Renderer::onContextLost() {
    m_textures->clear();
}

} // namespace platform
