/*
 * Loads generated skeleton packs as JSON and finds entries in their lists by name.
 */
#include "content/PackFiles.h"

#include "content/GeneratedContent.h"

#include <fstream>
#include <iterator>

namespace content_test {

using nlohmann::json;

json readSkeletonFile(const std::string& file) {
    std::ifstream in(GeneratedContent::get().appDir / "skeletons" / file);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // With exceptions off, a missing file reads as empty text and comes back discarded.
    return json::parse(text, nullptr, false);
}

const json* findNamed(const json& list, const std::string& name) {
    if (!list.is_array()) {
        return nullptr;
    }
    for (const json& item : list) {
        if (item.value("name", "") == name) {
            // Points into `list`, so it is valid only while that JSON lives unchanged.
            return &item;
        }
    }
    return nullptr;
}

} // namespace content_test
