#pragma once

#include "platform/display/TexturePage.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The description of one atlas page (see ATLAS_FORMAT.md): the page's image file and the
/// pictures on it. Reading checks everything that does not need the page's pixels; `fitsPage`
/// checks the rest once the page's size is known.
struct AtlasDescription {
    struct Entry {
        std::string name;
        PixelRect region;
        PixelRect frame;
    };

    /// The page's PNG, a plain file name in the description's folder.
    std::string image;
    /// The pictures in the order of their names.
    std::vector<Entry> entries;

    /// Reads a whole description file's text. On failure `error` names `source` and what was
    /// wrong, and nothing is returned.
    static std::optional<AtlasDescription> parse(std::string_view text, std::string_view source,
                                                 std::string& error);
    /// Reads the "frames" object alone (skeleton packs embed it with their own picture).
    static std::optional<std::vector<Entry>>
    parseFrames(const nlohmann::json& frames, std::string_view source, std::string& error);

    /// True when every rectangle lies inside a page of `width` x `height`; otherwise `error`
    /// names `source` and the first picture that does not.
    bool fitsPage(int width, int height, std::string_view source, std::string& error) const;
};

} // namespace platform
