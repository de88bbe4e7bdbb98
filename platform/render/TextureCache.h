#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class ColorMatrixFilter;
class TexturePage;

/// The renderer's GPU copies of texture pages: one SDL_Texture per page, filter and
/// filtering mode, uploaded on first use and again when the page's generation changes.
/// Copies of pages that no longer exist are dropped by `sweep`. Pages hold RGBA bytes; the
/// textures are made in `format` (the renderer's fast one) and the pixels converted on upload,
/// a band of rows at a time. A page read from a file drops its pixels once uploaded.
class TextureCache {
public:
    TextureCache(SDL_Renderer* renderer, std::uint32_t format);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// The texture for `page`, its pixels passed through `filter` when given; null when it
    /// cannot be made (e.g. larger than the renderer allows).
    SDL_Texture* get(const std::shared_ptr<TexturePage>& page, const ColorMatrixFilter* filter,
                     bool smooth);
    /// A 1x1 white texture for solid colour.
    SDL_Texture* white();
    /// Starts a frame: drops copies of freed pages and filtered copies long unused.
    void sweep();
    /// Destroys every texture (after a lost context they are invalid anyway).
    void clear();
    /// Textures made since the last call.
    int takeUploads();
    int size() const { return static_cast<int>(m_entries.size()); }

private:
    struct Entry {
        std::weak_ptr<TexturePage> page;
        std::uint64_t generation = 0;
        SDL_Texture* texture = nullptr;
        std::uint64_t lastUsed = 0;
        bool filtered = false;
        bool failed = false; // not retried (nor logged again) until the page changes
    };
    using Key = std::tuple<std::uint64_t, std::uint64_t, bool>;
    SDL_Texture* upload(TexturePage& page, const ColorMatrixFilter* filter, bool smooth);

    SDL_Renderer* m_renderer;
    std::uint32_t m_format;
    std::map<Key, Entry> m_entries;
    // The previous look-up: runs of pictures from one page skip the map.
    const TexturePage* m_lastPage = nullptr;
    Key m_lastKey{};
    Entry* m_lastEntry = nullptr;
    SDL_Texture* m_white = nullptr;
    std::uint64_t m_frame = 0;
    int m_uploads = 0;
};

} // namespace platform
