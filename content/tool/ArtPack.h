#pragma once

#include <cairo.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace content {

/// Owns one cairo image surface (ARGB32).
struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

/// One drawn picture waiting to be packed into an atlas page.
struct ArtPicture {
    std::string name;
    Surface surface;
};

/// One skeleton pack: its pictures and its skeletons, in the pack format of
/// platform/skeleton/SKELETON_FORMAT.md. The pack writer packs the pictures into
/// `<name>.png`, fills in the "atlas" entry and writes `<name>.json`.
struct ArtPack {
    std::string name;                  // e.g. "HorseAnim"
    std::vector<ArtPicture> pictures;  // names unique within the pack
    nlohmann::json skeletons = nlohmann::json::array();
};

} // namespace content
