#pragma once

#include "platform/assets/AtlasDescription.h"
#include "platform/skeleton/SkeletonData.h"

#include <nlohmann/json_fwd.hpp>

#include <string_view>
#include <vector>

namespace platform {

/// Reads skeleton packs and skeleton descriptions (platform/skeleton/SKELETON_FORMAT.md). Every
/// value is checked: a wrong type, a non-finite number, an unknown parent or bone, keys out of
/// order or a non-positive duration throw SkeletonFormatError naming the item.
class SkeletonParser {
public:
    /// A whole pack: its atlas description (the image a plain file name beside the pack) and
    /// its skeletons.
    struct Pack {
        AtlasDescription atlas;
        std::vector<SkeletonData> skeletons;
    };

    /// Parses a pack's JSON text.
    static Pack parsePack(std::string_view text);
    /// Parses an atlas description given apart from a pack (its image may be absent).
    static AtlasDescription parseAtlas(std::string_view text);
    /// Parses a skeleton description: one skeleton object, or `{ "skeletons": [...] }`.
    static std::vector<SkeletonData> parseDescription(std::string_view text);
    /// Parses one skeleton object.
    static SkeletonData parseSkeleton(const nlohmann::json& json);
    /// Parses JSON text, throwing SkeletonFormatError when it is not valid JSON.
    static nlohmann::json parseJson(std::string_view text);
};

} // namespace platform
