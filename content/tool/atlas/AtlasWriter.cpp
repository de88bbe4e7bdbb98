/*
 * Turns one packed page into a PNG and a JSON description that must agree. Both read the same
 * placed rectangles, one to copy pixels and the other to record where they went. writePage builds
 * the image name once and hands it to both, so the JSON points at the PNG written beside it.
 */
#include "atlas/AtlasWriter.h"

#include "draw/Canvas.h"
#include "output/FileOutput.h"

#include <algorithm>

namespace content {

nlohmann::json AtlasWriter::describe(const AtlasPage& page, const std::string& imageName) {
    nlohmann::json frames = nlohmann::json::object();
    for (const PlacedPicture& p : page.pictures) {
        nlohmann::json f = {{"x", p.x}, {"y", p.y}, {"w", p.w}, {"h", p.h}};
        if (p.trimmed()) {
            f["frameX"] = p.frameX;
            f["frameY"] = p.frameY;
            f["frameW"] = p.frameW;
            f["frameH"] = p.frameH;
        }
        // Frames are keyed by picture name, so names must be unique within a page: a repeat would
        // replace the earlier frame.
        frames[p.name] = std::move(f);
    }
    return {{"image", imageName}, {"frames", std::move(frames)}};
}

void AtlasWriter::writePng(const AtlasPage& page, const std::filesystem::path& pngPath) {
    // An empty page still gets a (transparent) picture so its description stays valid.
    Canvas canvas(std::max(page.width, 1), std::max(page.height, 1));
    cairo_t* cr = canvas.cr();
    // SOURCE copies colour and alpha as they are instead of blending them with the canvas.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    for (const PlacedPicture& p : page.pictures) {
        cairo_set_source_surface(cr, p.surface.get(), p.x, p.y);
        cairo_rectangle(cr, p.x, p.y, p.w, p.h);
        cairo_fill(cr);
    }
    Surface pixels = canvas.finish();
    files::writePng(pngPath, pixels.get());
}

void AtlasWriter::writePage(const AtlasPage& page, const std::filesystem::path& dir) {
    const std::string image = page.name + ".png";
    writePng(page, dir / image);
    files::writeJson(dir / (page.name + ".json"), describe(page, image));
}

} // namespace content
