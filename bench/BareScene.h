/*
 * Flattens a stage into a list of draw commands with absolute pixel positions, so that replaying
 * it needs no tree walk. The constructor does all the recording: `walk` works out an object's
 * matrix, alpha and blend, leaves them in members, and the `visit` overload reached through
 * `accept` turns them into a command. `upload` must run next, because it fills in the texture
 * pointers that `draw` uses. Later changes to the stage don't reach the commands.
 */
#pragma once

// A frame of the display list written down once as plain draw commands, then drawn again and
// again by bare SDL calls, one call per object, as a program without the display list would
// draw the same scene: SDL_RenderFillRectF for solid quads, SDL_RenderCopyF for unrotated
// pictures and text, SDL_RenderCopyExF for rotated ones, SDL_RenderGeometry for meshes. The
// textures are made once, in the format the renderer would choose.
#include "platform/display/Container.h"
#include "platform/display/DisplayVisitor.h"
#include "platform/display/Image.h"
#include "platform/display/Mesh.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/Viewport.h"
#include "platform/render/TextureFormat.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class BareScene : private platform::DisplayVisitor {
public:
    /// Writes down what `stage` shows now, fitted show-all into a picture of that size.
    BareScene(platform::Stage& stage, int width, int height) {
        const platform::Viewport vp =
            platform::showAllViewport(stage.width(), stage.height(), width, height);
        // The scale applies first and the offset second, so a stage point (x, y) lands at (vp.x +
        // x * scale, vp.y + y * scale).
        const platform::Matrix toPixels = platform::Matrix::translation(vp.x, vp.y) *
                                          platform::Matrix::scaling(vp.scale, vp.scale);
        // Set before the walks, because the text visit reads it when it asks for a raster.
        m_pixelScale = vp.scale;
        walk(*stage.rootPtr(), toPixels, 1.0f, false);
        // Walked after the root, so the overlay's commands come later in the list and draw on top.
        walk(*stage.overlayPtr(), toPixels, 1.0f, false);
    }
    // The renderer given to `upload` must still exist here, since SDL ties textures to the
    // renderer that made them.
    ~BareScene() override {
        for (auto& [key, texture] : m_textures) {
            SDL_DestroyTexture(texture);
        }
    }
    BareScene(const BareScene&) = delete;
    BareScene& operator=(const BareScene&) = delete;

    /// Makes the textures on `renderer` (once; the scene is then drawn only there).
    void upload(SDL_Renderer* renderer) {
        const std::uint32_t format = platform::textureFormatFor(renderer);
        for (Command& c : m_commands) {
            if (!c.page) {
                continue;
            }
            // Scale mode is a property of the SDL texture, so a page shown both smoothed and
            // unsmoothed gets two textures. A new map slot starts null, which is what triggers the
            // creation below; later commands with the same key reuse it.
            SDL_Texture*& texture = m_textures[{c.page.get(), c.smooth}];
            if (!texture) {
                const platform::TexturePage& page = *c.page;
                std::vector<std::uint8_t> pixels(page.pixels().size());
                SDL_ConvertPixels(page.width(), page.height(), SDL_PIXELFORMAT_RGBA32,
                                  page.pixels().data(), page.width() * 4, format, pixels.data(),
                                  page.width() * 4);
                texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC,
                                            page.width(), page.height());
                SDL_UpdateTexture(texture, nullptr, pixels.data(), page.width() * 4);
                SDL_SetTextureScaleMode(texture,
                                        c.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
            }
            c.texture = texture;
        }
    }

    /// Clears black and draws the scene, one SDL call per object.
    void draw(SDL_Renderer* renderer) const {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (const Command& c : m_commands) {
            switch (c.kind) {
            case Kind::Fill:
                // An opaque source blended normally replaces what is under it, so NONE gives the
                // same pixels without the blending arithmetic.
                SDL_SetRenderDrawBlendMode(renderer,
                                           c.blend == SDL_BLENDMODE_BLEND && c.color.a == 255
                                               ? SDL_BLENDMODE_NONE
                                               : c.blend);
                SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
                SDL_RenderFillRectF(renderer, &c.dst);
                break;
            case Kind::Copy:
                // Commands can share a texture, and it keeps the last blend and modulation set on
                // it, so all of them are set again before each copy.
                SDL_SetTextureBlendMode(c.texture, c.blend);
                SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
                SDL_SetTextureAlphaMod(c.texture, c.color.a);
                if (c.angle == 0 && c.flip == SDL_FLIP_NONE) {
                    SDL_RenderCopyF(renderer, c.texture, &c.src, &c.dst);
                } else {
                    // `dst` starts at the already transformed corner, so the rotation must pivot
                    // there. SDL's default pivot, the centre, would shift the picture.
                    const SDL_FPoint corner{0, 0};
                    SDL_RenderCopyExF(renderer, c.texture, &c.src, &c.dst, c.angle, &corner,
                                      c.flip);
                }
                break;
            case Kind::Geometry:
                if (c.texture) {
                    SDL_SetTextureBlendMode(c.texture, c.blend);
                }
                SDL_RenderGeometry(renderer, c.texture, c.vertices.data(),
                                   static_cast<int>(c.vertices.size()), c.indices.data(),
                                   static_cast<int>(c.indices.size()));
                break;
            }
        }
    }

    /// Commands per kind: fills, copies, geometry.
    int count(int kind) const {
        return static_cast<int>(
            std::count_if(m_commands.begin(), m_commands.end(),
                          [kind](const Command& c) { return static_cast<int>(c.kind) == kind; }));
    }

private:
    // `count` takes these as plain numbers (0, 1, 2), so reordering them changes what its callers
    // report.
    enum class Kind { Fill, Copy, Geometry };
    struct Command {
        Kind kind = Kind::Fill;
        // Also keeps the page alive while its address serves as a key in `m_textures`.
        std::shared_ptr<platform::TexturePage> page;
        bool smooth = true;
        // Borrowed from `m_textures`; null until `upload`, and it stays null for a command without
        // a page.
        SDL_Texture* texture = nullptr;
        SDL_Rect src{};
        SDL_FRect dst{};
        double angle = 0;
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        SDL_Color color{255, 255, 255, 255};
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };

    // Rounds to nearest and clamps: 0.25 gives 64.25 and so 64, 1.0 gives 255.5 and so 255, and
    // negative values give 0.
    static std::uint8_t byte(float v) {
        return static_cast<std::uint8_t>(std::clamp(v * 255.0f + 0.5f, 0.0f, 255.0f));
    }
    // The narrowing casts keep the low eight bits of each shift: 0xFF8000 becomes 255, 128, 0.
    static SDL_Color colour(std::uint32_t rgb, float alpha) {
        return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb), byte(alpha)};
    }

    // Returning early drops the whole subtree. Alpha multiplies down the tree, while a blend mode
    // other than Auto replaces the inherited one for the object and its descendants.
    void walk(platform::DisplayObject& object, const platform::Matrix& parent, float alpha,
              bool add) {
        if (!object.visible() || object.disposed()) {
            return;
        }
        m_matrix = parent * object.localMatrix();
        m_alpha = alpha * object.alpha();
        if (object.blendMode() != platform::BlendMode::Auto) {
            add = object.blendMode() == platform::BlendMode::Add;
        }
        m_blend = add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        m_add = add;
        object.accept(*this);
    }

    void visit(platform::Container& container) override {
        // Copies, because walking a child overwrites the members; without them the second child
        // would start from its sibling's state.
        const platform::Matrix matrix = m_matrix;
        const float alpha = m_alpha;
        const bool add = m_add;
        for (const platform::DisplayObjectPtr& child : container.children()) {
            walk(*child, matrix, alpha, add);
        }
    }

    // A picture's rectangle `local` of `page`'s pixels `src`, placed by the current matrix.
    void copy(const std::shared_ptr<platform::TexturePage>& page, bool smooth,
              const platform::Rect& local, const SDL_Rect& src, SDL_Color color) {
        const platform::Matrix& m = m_matrix;
        const float sx = std::hypot(m.a, m.b);
        // Determinant over x scale gives the y scale even under rotation. For a = 0, b = 2, c =
        // -2, d = 0, sx is 2, sy is 4 / 2 = 2 and the angle is 90 degrees. The test avoids
        // dividing by zero when the x axis collapses.
        const float sy = sx > 0 ? (m.a * m.d - m.b * m.c) / sx : 0;
        const platform::Point corner = m.apply({local.x, local.y});
        Command c;
        c.kind = Kind::Copy;
        c.page = page;
        c.smooth = smooth;
        c.src = src;
        c.dst = {corner.x, corner.y, local.w * sx, local.h * std::abs(sy)};
        c.angle = std::atan2(m.b, m.a) * 180.0 / 3.14159265358979;
        c.flip = sy < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
        c.color = color;
        c.blend = m_blend;
        m_commands.push_back(std::move(c));
    }

    void visit(platform::Image& image) override {
        const platform::PicturePtr& picture = image.picture();
        if (!picture || !picture->page || m_alpha <= 0) {
            return;
        }
        const platform::PixelRect& r = picture->region;
        // The frame supplies only the offset; the size comes from the region, so source and
        // destination match before scaling.
        copy(picture->page, image.smoothing(),
             {static_cast<float>(picture->frame.x), static_cast<float>(picture->frame.y),
              static_cast<float>(r.w), static_cast<float>(r.h)},
             {r.x, r.y, r.w, r.h}, colour(image.color(), m_alpha));
    }

    void visit(platform::Quad& quad) override {
        if (m_alpha <= 0) {
            return;
        }
        // `kind` keeps its default, Fill.
        Command c;
        const platform::Rect r = m_matrix.applyToRect(quad.localBounds());
        c.dst = {r.x, r.y, r.w, r.h};
        c.color = colour(quad.color(), m_alpha);
        c.blend = m_blend;
        m_commands.push_back(std::move(c));
    }

    void visit(platform::TextField& field) override {
        if (m_alpha <= 0) {
            return;
        }
        const platform::TextRaster& raster = field.raster(m_pixelScale);
        if (!raster.page) {
            return;
        }
        // White modulation leaves the raster's own colours unchanged, so only alpha is applied.
        copy(raster.page, true, raster.rect, {0, 0, raster.page->width(), raster.page->height()},
             colour(0xFFFFFF, m_alpha));
    }

    void visit(platform::Mesh& mesh) override {
        if (mesh.vertices().empty() || mesh.indices().size() < 3) {
            return;
        }
        Command c;
        c.kind = Kind::Geometry;
        c.blend = m_blend;
        // Maps vertex coordinates unchanged when there is no picture.
        platform::Rect uv{0, 0, 1, 1};
        if (const platform::PicturePtr& picture = mesh.picture(); picture && picture->page) {
            c.page = picture->page;
            c.smooth = mesh.smoothing();
            const auto pw = static_cast<float>(picture->page->width());
            const auto ph = static_cast<float>(picture->page->height());
            // Turns the region into fractions of the page: x 64 and width 32 on a 256-pixel page
            // give 0.25 and 0.125, so u = 0.5 becomes 0.3125.
            uv = {picture->region.x / pw, picture->region.y / ph, picture->region.w / pw,
                  picture->region.h / ph};
        }
        const float alpha = mesh.inheritsAlpha() ? m_alpha : 1.0f;
        for (const platform::MeshVertex& v : mesh.vertices()) {
            const platform::Point p = m_matrix.apply({v.x, v.y});
            c.vertices.push_back({{p.x, p.y},
                                  {byte(v.r), byte(v.g), byte(v.b), byte(v.a * alpha)},
                                  {uv.x + v.u * uv.w, uv.y + v.v * uv.h}});
        }
        const int count = static_cast<int>(c.vertices.size());
        for (int index : mesh.indices()) {
            // Keeps indices inside the vertex array: with 4 vertices, 7 becomes 3. The early
            // return for empty vertices ensures that `count - 1` is not negative.
            c.indices.push_back(std::clamp(index, 0, count - 1));
        }
        // Drops an incomplete last triangle: 8 indices become 6.
        c.indices.resize(c.indices.size() / 3 * 3);
        m_commands.push_back(std::move(c));
    }

    // In drawing order, back to front.
    std::vector<Command> m_commands;
    std::map<std::pair<const platform::TexturePage*, bool>, SDL_Texture*> m_textures;
    // From here to `m_blend`, the state of the object being visited, meaningful only during the
    // constructor's walks.
    platform::Matrix m_matrix;
    float m_alpha = 1;
    bool m_add = false;
    SDL_BlendMode m_blend = SDL_BLENDMODE_BLEND;
    float m_pixelScale = 1;
};
