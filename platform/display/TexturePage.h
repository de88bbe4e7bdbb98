#pragma once

#include "platform/display/DisplayChanges.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

/// One atlas page: decoded RGBA pixels on the CPU side, which the renderer uploads.
/// A page read from a file knows its source: once uploaded its pixels are dropped, and read
/// again from the file when they are needed (a lost GPU context, a filtered copy), so a page
/// does not sit in memory twice. A page made from pixels alone keeps them.
/// The display list never touches the GPU; the renderer keys its own texture cache
/// by `id()` and `generation()`.
class TexturePage {
public:
    /// Reads the page's pixels again; empty when that fails.
    using PixelSource = std::function<std::vector<std::uint8_t>()>;

    /// Takes `width * height * 4` bytes of straight-alpha RGBA, rows top to bottom.
    TexturePage(std::string name, int width, int height, std::vector<std::uint8_t> rgba);

    /// The page's name (its file name in the texture folder, for diagnostics).
    const std::string& name() const { return m_name; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    /// The pixels; after `dropPixels` they are read again from the source (and kept until
    /// dropped again). Empty when the source no longer gives pixels of the page's size.
    const std::vector<std::uint8_t>& pixels() const;

    /// Where the pixels can be read again from; without one they are never dropped.
    void setSource(PixelSource source) { m_source = std::move(source); }
    /// Frees the pixels when the page has a source (the renderer calls it after an upload).
    void dropPixels();
    /// True while the pixels are in memory.
    bool holdsPixels() const { return !m_pixels.empty(); }

    /// Unique per page for the whole run.
    std::uint64_t id() const { return m_id; }
    /// Raised when the GPU copy must be rebuilt (a lost context); the renderer
    /// re-uploads a page whose generation differs from the one it uploaded.
    std::uint64_t generation() const { return m_generation; }
    void invalidate() {
        ++m_generation;
        DisplayChanges::mark();
    }

private:
    std::string m_name;
    int m_width;
    int m_height;
    mutable std::vector<std::uint8_t> m_pixels;
    PixelSource m_source;
    std::uint64_t m_id;
    std::uint64_t m_generation = 0;
};

/// A rectangle in pixels.
struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

/// A named picture: a rectangle of one atlas page. `frame` is the untrimmed frame the
/// picture belongs to: the picture's pixels sit at (frame.x, frame.y) inside a box of
/// frame.w x frame.h, so trimmed clip frames keep their registration. An untrimmed
/// picture has frame = {0, 0, region.w, region.h}.
struct Picture {
    std::string name;
    std::shared_ptr<TexturePage> page;
    PixelRect region;
    PixelRect frame;

    /// Logical size of the untrimmed frame.
    int width() const { return frame.w; }
    int height() const { return frame.h; }
};

using PicturePtr = std::shared_ptr<const Picture>;

/// A picture covering a whole page (a plain bitmap, e.g. a preloader picture).
PicturePtr wholePagePicture(std::shared_ptr<TexturePage> page, std::string name = "");

} // namespace platform
