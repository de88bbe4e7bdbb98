/*
 * Packs drawn pictures into atlas pages. Both public ways in, pack() and packOnePage(), first send
 * the pictures through prepare(), which checks and optionally trims them, and then let fillPage()
 * place as many as fit. fillPage() moves the placed ones into the page and leaves the rest in
 * `pending`, which pack() uses to open further pages and packOnePage() treats as an error. Pixels
 * are not drawn onto a page here: the result holds positions together with the surfaces.
 */
#include "atlas/AtlasPacker.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <stdexcept>

namespace content {
namespace {

struct Bounds {
    int x0, y0, x1, y1; // x1, y1 exclusive; empty when x1 <= x0
};

// Finds the smallest box around the pixels that are not fully transparent. It starts inverted, so
// the first such pixel sets all four sides; with none it stays inverted and counts as empty.
// Pixels in columns 3 to 5 give x0 = 3 and x1 = 6.
Bounds opaqueBounds(cairo_surface_t* s) {
    const int w = cairo_image_surface_get_width(s);
    const int h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    Bounds b{w, h, 0, 0};
    for (int y = 0; y < h; ++y) {
        // Rows are stepped by the stride, since cairo may pad them beyond w * 4 bytes.
        const unsigned char* row = data + static_cast<std::ptrdiff_t>(y) * stride;
        for (int x = 0; x < w; ++x) {
            std::uint32_t px;
            // ARGB32 pixels are 32-bit values in the machine's own byte order, so reading a whole
            // value keeps alpha in the top 8 bits on any machine.
            std::memcpy(&px, row + x * 4, 4);
            if ((px >> 24) != 0) {
                b.x0 = std::min(b.x0, x);
                b.y0 = std::min(b.y0, y);
                b.x1 = std::max(b.x1, x + 1);
                b.y1 = std::max(b.y1, y + 1);
            }
        }
    }
    return b;
}

Surface copyRegion(cairo_surface_t* src, int x, int y, int w, int h) {
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(out);
    // SOURCE replaces the target pixels, alpha included, instead of blending them, so the copy is
    // exact.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    // The negative offset moves the region's corner (x, y) to the origin of the new surface.
    cairo_set_source_surface(cr, src, -x, -y);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(out);
    return Surface(out);
}

} // namespace

// Takes over the surfaces and returns the pictures in their input order. It throws on a picture
// without a surface, on a name used twice and on one too large for a page, so the later steps need
// not check for these.
std::vector<PlacedPicture> AtlasPacker::prepare(std::vector<ArtPicture> pictures) const {
    std::set<std::string> names;
    std::vector<PlacedPicture> placed;
    placed.reserve(pictures.size());
    for (ArtPicture& art : pictures) {
        if (!art.surface) {
            throw std::runtime_error("picture \"" + art.name + "\" has no pixels");
        }
        if (!names.insert(art.name).second) {
            throw std::runtime_error("picture name \"" + art.name + "\" is used twice");
        }
        // Finishes any pending drawing, because opaqueBounds() reads the memory directly.
        cairo_surface_flush(art.surface.get());
        PlacedPicture p;
        p.name = art.name;
        p.frameW = cairo_image_surface_get_width(art.surface.get());
        p.frameH = cairo_image_surface_get_height(art.surface.get());
        p.w = p.frameW;
        p.h = p.frameH;
        if (m_trim) {
            Bounds b = opaqueBounds(art.surface.get());
            // Testing x alone is enough: an opaque pixel updates both axes, so they are empty
            // together.
            if (b.x1 <= b.x0) {
                // A fully transparent picture keeps one pixel so that it still has a place.
                b = {0, 0, 1, 1};
            }
            // frameW and frameH keep the size before trimming, and frameX and frameY say where the
            // kept part lay. A 64 x 64 picture with opaque columns 10 to 29 and rows 5 to 44
            // becomes 20 x 40 at frame offset (10, 5). A picture that is already tight is not
            // copied.
            if (b.x0 != 0 || b.y0 != 0 || b.x1 != p.frameW || b.y1 != p.frameH) {
                p.frameX = b.x0;
                p.frameY = b.y0;
                p.w = b.x1 - b.x0;
                p.h = b.y1 - b.y0;
                art.surface = copyRegion(art.surface.get(), b.x0, b.y0, p.w, p.h);
            }
        }
        // The padding counts towards the limit: with a page of 1024 and a padding of 2, a side of
        // 1022 passes and 1023 throws.
        if (p.w + m_padding > m_maxSize || p.h + m_padding > m_maxSize) {
            throw std::runtime_error("picture \"" + p.name + "\" (" + std::to_string(p.w) + "x" +
                                     std::to_string(p.h) + ") is larger than an atlas page");
        }
        p.surface = std::move(art.surface);
        placed.push_back(std::move(p));
    }
    return placed;
}

// Fills one page and leaves in `pending` what did not fit, in its old order, so the caller can
// call again with the same vector.
AtlasPage AtlasPacker::fillPage(std::vector<PlacedPicture>& pending,
                                const std::string& pageName) const {
    // One node for each pixel of page width lets the packer work at full precision. The context
    // points into this vector, which must stay alive until the packing is done.
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(m_maxSize));
    stbrp_context ctx;
    stbrp_init_target(&ctx, m_maxSize, m_maxSize, nodes.data(), static_cast<int>(nodes.size()));
    std::vector<stbrp_rect> rects(pending.size());
    for (std::size_t i = 0; i < pending.size(); ++i) {
        // The id is the index into `pending` and leads from a rectangle back to its picture.
        rects[i].id = static_cast<int>(i);
        // The padding is added on the right and at the bottom, which keeps neighbours apart while
        // a picture may still touch the page's left or top edge.
        rects[i].w = pending[i].w + m_padding;
        rects[i].h = pending[i].h + m_padding;
    }
    stbrp_pack_rects(&ctx, rects.data(), static_cast<int>(rects.size()));

    AtlasPage page;
    page.name = pageName;
    std::vector<PlacedPicture> rest;
    std::vector<bool> packed(pending.size(), false);
    for (const stbrp_rect& r : rects) {
        if (r.was_packed != 0) {
            packed[static_cast<std::size_t>(r.id)] = true;
            PlacedPicture& p = pending[static_cast<std::size_t>(r.id)];
            p.x = r.x;
            p.y = r.y;
        }
    }
    for (std::size_t i = 0; i < pending.size(); ++i) {
        if (packed[i]) {
            // The page shrinks to what it holds, without the outer padding: pictures at x 0 with
            // width 100 and at x 102 with width 50 give a width of 152.
            page.width = std::max(page.width, pending[i].x + pending[i].w);
            page.height = std::max(page.height, pending[i].y + pending[i].h);
            page.pictures.push_back(std::move(pending[i]));
        } else {
            rest.push_back(std::move(pending[i]));
        }
    }
    pending = std::move(rest);
    return page;
}

// Pages are named from 0, such as "name0" and "name1", because the size is read before the new
// page is added. No pictures give no pages.
std::vector<AtlasPage> AtlasPacker::pack(std::vector<ArtPicture> pictures,
                                         const std::string& baseName) const {
    std::vector<PlacedPicture> pending = prepare(std::move(pictures));
    std::vector<AtlasPage> pages;
    while (!pending.empty()) {
        const std::size_t before = pending.size();
        pages.push_back(fillPage(pending, baseName + std::to_string(pages.size())));
        // Without this check a round that places nothing would repeat forever.
        if (pending.size() == before) {
            throw std::runtime_error("atlas packer made no progress on \"" + baseName + "\"");
        }
    }
    return pages;
}

// For callers that need a single page: it throws when anything is left over and names the first
// such picture.
AtlasPage AtlasPacker::packOnePage(std::vector<ArtPicture> pictures,
                                   const std::string& pageName) const {
    std::vector<PlacedPicture> pending = prepare(std::move(pictures));
    AtlasPage page = fillPage(pending, pageName);
    if (!pending.empty()) {
        throw std::runtime_error("the pictures of \"" + pageName + "\" do not fit on one " +
                                 std::to_string(m_maxSize) + "x" + std::to_string(m_maxSize) +
                                 " page (\"" + pending.front().name + "\" is left over)");
    }
    return page;
}

} // namespace content
