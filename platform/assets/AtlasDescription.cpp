/*
 * Turns an atlas page's JSON into named rectangles, stopping at the first fault with a message
 * that begins with the source. The top level is checked first, then the frames object goes to
 * parseFrames, where readEntry validates one picture at a time through readInt. Checking against
 * the page size is a separate call on the finished description, because it needs the decoded
 * image. A failed parse returns no partial list.
 */
#include "platform/assets/AtlasDescription.h"

#include <nlohmann/json.hpp>

#include <climits>
#include <cstdint>

namespace platform {

namespace {

// Reads a whole number that fits an int; a missing key leaves `present` false.
bool readInt(const nlohmann::json& object, const char* key, int& value, bool& present) {
    const auto it = object.find(key);
    present = it != object.end();
    if (!present) {
        // An absent key counts as success here; the caller decides from `present` whether it was
        // required.
        return true;
    }
    // A number written as 12.0 is a floating-point value to the parser and is refused, even though
    // it is whole.
    if (!it->is_number_integer()) {
        return false;
    }
    const auto wide = it->get<std::int64_t>();
    // Comparing in 64 bits refuses 3000000000 instead of narrowing it to a different int.
    if (wide < INT_MIN || wide > INT_MAX) {
        return false;
    }
    value = static_cast<int>(wide);
    return true;
}

std::string fail(std::string_view source, const std::string& what) {
    return std::string(source) + ": " + what;
}

bool readEntry(const std::string& name, const nlohmann::json& value, std::string_view source,
               AtlasDescription::Entry& entry, std::string& error) {
    const std::string where = "picture '" + name + "'";
    if (!value.is_object()) {
        error = fail(source, where + " is not an object");
        return false;
    }
    entry.name = name;
    PixelRect& r = entry.region;
    const char* rectKeys[] = {"x", "y", "w", "h"};
    int* rectFields[] = {&r.x, &r.y, &r.w, &r.h};
    for (int i = 0; i < 4; ++i) {
        bool present = false;
        // The region has no defaults, so an absent key fails just like a value of the wrong type.
        if (!readInt(value, rectKeys[i], *rectFields[i], present) || !present) {
            error = fail(source, where + " needs a whole number '" + rectKeys[i] + "'");
            return false;
        }
    }
    if (r.w <= 0 || r.h <= 0 || r.x < 0 || r.y < 0) {
        error = fail(source, where + " has a non-positive size or a negative position");
        return false;
    }
    PixelRect& f = entry.frame;
    const char* frameKeys[] = {"frameX", "frameY", "frameW", "frameH"};
    int* frameFields[] = {&f.x, &f.y, &f.w, &f.h};
    int given = 0;
    for (int i = 0; i < 4; ++i) {
        bool present = false;
        if (!readInt(value, frameKeys[i], *frameFields[i], present)) {
            error = fail(source, where + ": '" + frameKeys[i] + "' must be a whole number");
            return false;
        }
        // Counts the frame keys found, to tell none (use a default) from some (an error) and all
        // four.
        given += present ? 1 : 0;
    }
    if (given == 0) {
        // Without frame keys the frame is the region's own size at offset zero: a 32x20 region
        // gets the frame 0, 0, 32, 20.
        f = {0, 0, r.w, r.h};
        return true;
    }
    if (given != 4) {
        error = fail(source, where + " gives only some of frameX, frameY, frameW, frameH");
        return false;
    }
    // The frame's x and y are the region's offset within it, so a region 30 wide at offset 4 fits
    // a frame 34 wide but not one of 33. The sums are made in 64 bits because two valid ints can
    // overflow an int.
    const bool inside = f.x >= 0 && f.y >= 0 && f.w > 0 && f.h > 0 &&
                        static_cast<std::int64_t>(f.x) + r.w <= f.w &&
                        static_cast<std::int64_t>(f.y) + r.h <= f.h;
    if (!inside) {
        error = fail(source, where + " does not sit inside its frame");
        return false;
    }
    return true;
}

} // namespace

std::optional<std::vector<AtlasDescription::Entry>>
AtlasDescription::parseFrames(const nlohmann::json& frames, std::string_view source,
                              std::string& error) {
    if (!frames.is_object()) {
        error = fail(source, "'frames' must be an object of pictures");
        return std::nullopt;
    }
    std::vector<Entry> entries;
    entries.reserve(frames.size());
    // The library's default object type keeps its keys sorted, which is what puts the entries in
    // name order.
    for (const auto& [name, value] : frames.items()) {
        if (name.empty()) {
            error = fail(source, "a picture has an empty name");
            return std::nullopt;
        }
        Entry entry;
        if (!readEntry(name, value, source, entry, error)) {
            return std::nullopt;
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::optional<AtlasDescription>
AtlasDescription::parse(std::string_view text, std::string_view source, std::string& error) {
    // With exceptions switched off, a syntax error comes back as a discarded value, which has to
    // be tested before the root is used.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        error = fail(source, "not valid JSON");
        return std::nullopt;
    }
    if (!root.is_object()) {
        error = fail(source, "the description must be a JSON object");
        return std::nullopt;
    }
    const auto image = root.find("image");
    // The order of these tests matters: the iterator may be dereferenced only if the key exists,
    // and get would throw on a value that is not a string.
    if (image == root.end() || !image->is_string() || image->get<std::string>().empty()) {
        error = fail(source, "missing 'image' (the page's PNG file name)");
        return std::nullopt;
    }
    AtlasDescription description;
    description.image = image->get<std::string>();
    // The page must be a file beside the description, never a path that leaves the folder.
    if (description.image.find_first_of("/\\") != std::string::npos || description.image == "." ||
        description.image == "..") {
        error = fail(source, "'image' must be a plain file name in the same folder (got '" +
                                 description.image + "')");
        return std::nullopt;
    }
    const auto frames = root.find("frames");
    if (frames == root.end()) {
        error = fail(source, "missing 'frames'");
        return std::nullopt;
    }
    auto entries = parseFrames(*frames, source, error);
    if (!entries) {
        return std::nullopt;
    }
    description.entries = std::move(*entries);
    return description;
}

bool AtlasDescription::fitsPage(int width, int height, std::string_view source,
                                std::string& error) const {
    for (const Entry& entry : entries) {
        const PixelRect& r = entry.region;
        // A region may touch the edge: on a page 128 wide, x 96 with width 32 fits and x 97 does
        // not.
        if (static_cast<std::int64_t>(r.x) + r.w > width ||
            static_cast<std::int64_t>(r.y) + r.h > height) {
            error =
                fail(source, "picture '" + entry.name + "' lies outside its " +
                                 std::to_string(width) + "x" + std::to_string(height) + " page");
            return false;
        }
    }
    return true;
}

} // namespace platform
