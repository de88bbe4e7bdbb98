#pragma once

#include "ArtPack.h"

#include <string>
#include <vector>

namespace content {

/// One picture placed on a page: its pixels (trimmed when asked), the rectangle on the page
/// and the untrimmed frame it belongs to (frameX/frameY: where the pixels sit inside it).
struct PlacedPicture {
    std::string name;
    Surface surface;
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    int frameX = 0;
    int frameY = 0;
    int frameW = 0;
    int frameH = 0;

    bool trimmed() const { return frameX != 0 || frameY != 0 || frameW != w || frameH != h; }
};

/// One atlas page: its name (the file base name) and size, and its pictures.
struct AtlasPage {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<PlacedPicture> pictures;
};

/// Packs pictures into atlas pages with stb_rect_pack: pages of at most `maxSize` square,
/// `padding` transparent pixels between pictures, each page cut down to what it uses.
class AtlasPacker {
public:
    explicit AtlasPacker(int maxSize = 2048, int padding = 2)
        : m_maxSize(maxSize), m_padding(padding) {}

    /// Cuts fully transparent borders off every picture before packing (the frame keeps the
    /// registration); off by default.
    void setTrim(bool trim) { m_trim = trim; }

    /// Packs every picture, opening pages named `<baseName>0`, `<baseName>1`, ... as needed.
    /// Throws when two pictures share a name or one is larger than a page.
    std::vector<AtlasPage> pack(std::vector<ArtPicture> pictures,
                                const std::string& baseName) const;

    /// Packs every picture onto exactly one page named `pageName`; throws when they do not fit.
    AtlasPage packOnePage(std::vector<ArtPicture> pictures, const std::string& pageName) const;

private:
    std::vector<PlacedPicture> prepare(std::vector<ArtPicture> pictures) const;
    /// Places as many of `pending` as fit on one page; returns the page and leaves the rest.
    AtlasPage fillPage(std::vector<PlacedPicture>& pending, const std::string& pageName) const;

    int m_maxSize;
    int m_padding;
    bool m_trim = false;
};

} // namespace content
