#include "platform/render/TextureCache.h"

#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/TexturePage.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

namespace platform {

namespace {
// Frames a filtered copy may stay unused before it is dropped.
constexpr std::uint64_t kFilteredLifetime = 600;
// The bytes of one band of rows converted on upload.
constexpr int kBandBytes = 256 << 10;
} // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, std::uint32_t format)
    : m_renderer(renderer), m_format(format) {}

TextureCache::~TextureCache() {
    clear();
}

SDL_Texture* TextureCache::get(const std::shared_ptr<TexturePage>& page,
                               const ColorMatrixFilter* filter, bool smooth) {
    if (!page) {
        return nullptr;
    }
    // smooth belongs in the key because the scale mode is set on the texture itself.
    const Key key{page->id(), filter ? filter->key() : 0, smooth};
    // The remembered pointer stays good while other entries are inserted, as std::map does not
    // move its nodes. Erasing would leave it dangling, so sweep and clear reset m_lastEntry.
    Entry& entry =
        m_lastEntry && m_lastPage == page.get() && m_lastKey == key ? *m_lastEntry : m_entries[key];
    m_lastPage = page.get();
    m_lastKey = key;
    m_lastEntry = &entry;
    if ((entry.texture || entry.failed) && entry.generation == page->generation()) {
        entry.lastUsed = m_frame;
        return entry.texture;
    }
    if (entry.texture) {
        SDL_DestroyTexture(entry.texture);
    }
    entry.page = page;
    entry.generation = page->generation();
    entry.filtered = filter != nullptr;
    entry.lastUsed = m_frame;
    entry.texture = upload(*page, filter, smooth);
    entry.failed = entry.texture == nullptr;
    return entry.texture;
}

SDL_Texture* TextureCache::upload(TexturePage& page, const ColorMatrixFilter* filter, bool smooth) {
    const std::vector<std::uint8_t>& pixels = page.pixels();
    if (pixels.empty()) {
        SDL_Log("texture page '%s' has no pixels to upload", page.name().c_str());
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTexture(m_renderer, m_format, SDL_TEXTUREACCESS_STATIC,
                                             page.width(), page.height());
    if (!texture) {
        SDL_Log("texture page '%s' (%dx%d) cannot be uploaded: %s", page.name().c_str(),
                page.width(), page.height(), SDL_GetError());
        return nullptr;
    }
    const int pitch = page.width() * 4;
    if (!filter && m_format == SDL_PIXELFORMAT_RGBA32) {
        SDL_UpdateTexture(texture, nullptr, pixels.data(), pitch);
    } else {
        // A band of rows at a time, filtered and converted into the texture's format: no
        // second copy of the whole page is ever made.
        const int bandRows = std::max(1, kBandBytes / pitch);
        std::vector<std::uint8_t> band;
        std::vector<std::uint8_t> converted;
        for (int top = 0; top < page.height(); top += bandRows) {
            const int rows = std::min(bandRows, page.height() - top);
            const auto first = pixels.begin() + static_cast<std::ptrdiff_t>(top) * pitch;
            band.assign(first, first + static_cast<std::ptrdiff_t>(rows) * pitch);
            if (filter) {
                for (std::size_t at = 0; at + 3 < band.size(); at += 4) {
                    filter->apply(&band[at]);
                }
            }
            const std::uint8_t* source = band.data();
            if (m_format != SDL_PIXELFORMAT_RGBA32) {
                converted.resize(band.size());
                SDL_ConvertPixels(page.width(), rows, SDL_PIXELFORMAT_RGBA32, band.data(), pitch,
                                  m_format, converted.data(), pitch);
                source = converted.data();
            }
            const SDL_Rect rect{0, top, page.width(), rows};
            SDL_UpdateTexture(texture, &rect, source, pitch);
        }
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    ++m_uploads;
    // Uploaded: a page that can read its pixels again from its file lets them go.
    page.dropPixels();
    return texture;
}

// Made at first use and again after clear; it does not count as an upload.
SDL_Texture* TextureCache::white() {
    if (!m_white) {
        const std::uint8_t pixel[4] = {255, 255, 255, 255};
        // All ones is white in any of the four-byte formats.
        m_white = SDL_CreateTexture(m_renderer, m_format, SDL_TEXTUREACCESS_STATIC, 1, 1);
        if (m_white) {
            SDL_UpdateTexture(m_white, nullptr, pixel, 4);
            SDL_SetTextureBlendMode(m_white, SDL_BLENDMODE_BLEND);
        }
    }
    return m_white;
}

void TextureCache::sweep() {
    ++m_frame;
    m_lastEntry = nullptr;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        const Entry& e = it->second;
        // A filtered copy idle for 600 frames stays and goes at 601; unfiltered ones have no age
        // limit.
        const bool stale = e.page.expired() || !e.texture ||
                           (e.filtered && m_frame - e.lastUsed > kFilteredLifetime);
        if (stale) {
            if (e.texture) {
                SDL_DestroyTexture(e.texture);
            }
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::clear() {
    for (auto& [key, entry] : m_entries) {
        if (entry.texture) {
            SDL_DestroyTexture(entry.texture);
        }
    }
    m_entries.clear();
    m_lastEntry = nullptr;
    if (m_white) {
        SDL_DestroyTexture(m_white);
        m_white = nullptr;
    }
}

int TextureCache::takeUploads() {
    const int uploads = m_uploads;
    m_uploads = 0;
    return uploads;
}

} // namespace platform
