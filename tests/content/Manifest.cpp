/*
 * Turns the manifest's text into entries, one per line, checked against a table of field counts
 * per kind. Manifest::load() reads the file and hands its text to parse(), which trims each line,
 * splits it by its kind's shape and stores it or adds an error. A bad line is skipped and parsing
 * goes on, so one run reports all of them. SkeletonPath::parse() separately splits the
 * slash-joined paths found in some fields.
 */
#include "content/Manifest.h"

#include <fstream>
#include <map>
#include <sstream>

namespace content_test {
namespace {

struct Shape {
    std::size_t fields;  // fields after the kind
    bool restIsOneField; // the last field runs to the end of the line
    bool lastOptional;   // the last field may be left out (`text KEY`)
};

const std::map<std::string, Shape, std::less<>>& shapes() {
    static const std::map<std::string, Shape, std::less<>> table = {
        {"file", {1, false, false}},      {"picture", {1, false, false}},
        {"clip", {2, false, false}},      {"factory", {2, false, false}},
        {"pack", {2, false, false}},      {"separate", {2, false, false}},
        {"skeleton", {2, false, false}},  {"bone", {2, false, false}},
        {"animation", {2, false, false}}, {"event", {3, false, false}},
        {"sound", {1, false, false}},     {"font", {1, true, false}},
        {"text", {2, true, true}},
    };
    return table;
}

// Dropping "\r" as well lets files with Windows line ends parse alike. Blank input gives an empty
// string.
std::string trim(std::string_view s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) {
        return {};
    }
    const auto e = s.find_last_not_of(" \t\r");
    return std::string(s.substr(b, e - b + 1));
}

} // namespace

std::string ManifestEntry::describe() const {
    std::string s = "line " + std::to_string(line) + ": " + kind;
    for (const std::string& f : fields) {
        s += " " + f;
    }
    return s;
}

Manifest Manifest::parse(std::string_view text, std::vector<std::string>& errors) {
    Manifest m;
    std::istringstream in{std::string(text)};
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        const std::string line = trim(raw);
        // A `#` starts a comment only as the first character after trimming; further along it is
        // part of a field.
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream words(line);
        ManifestEntry e;
        e.line = number;
        words >> e.kind;
        const auto shape = shapes().find(e.kind);
        if (shape == shapes().end()) {
            errors.push_back("line " + std::to_string(number) + ": unknown kind \"" + e.kind +
                             "\"");
            continue;
        }
        const Shape& s = shape->second;
        // Counts the fields read as single words: 2 - 1 = 1 for `text`, 0 for `font`, whose whole
        // remainder is one field.
        const std::size_t split = s.restIsOneField ? s.fields - 1 : s.fields;
        std::string word;
        while (e.fields.size() < split && words >> word) {
            e.fields.push_back(word);
        }
        std::string rest;
        std::getline(words, rest);
        rest = trim(rest);
        // "text pet_dog SHAGGY DOG" has read pet_dog by now and adds "SHAGGY DOG" here. For other
        // kinds the leftover stays in rest and fails the check below.
        if (s.restIsOneField && !rest.empty()) {
            e.fields.push_back(rest);
            rest.clear();
        }
        const std::size_t least = s.lastOptional ? s.fields - 1 : s.fields;
        if (e.fields.size() < least || !rest.empty()) {
            errors.push_back("line " + std::to_string(number) + ": \"" + e.kind + "\" takes " +
                             std::to_string(s.fields) + " field(s)");
            continue;
        }
        // Stored entries have at least the required fields, so callers index them unchecked; only
        // the second field of `text` needs a size test.
        m.m_entries.push_back(std::move(e));
    }
    return m;
}

Manifest Manifest::load(const std::string& path, std::vector<std::string>& errors) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        errors.push_back("cannot read " + path);
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), errors);
}

std::vector<ManifestEntry> Manifest::ofKind(std::string_view kind) const {
    std::vector<ManifestEntry> out;
    for (const ManifestEntry& e : m_entries) {
        if (e.kind == kind) {
            out.push_back(e);
        }
    }
    return out;
}

SkeletonPath SkeletonPath::parse(const std::string& text) {
    SkeletonPath p;
    std::istringstream in(text);
    std::string part;
    bool first = true;
    // An empty text leaves root empty, and a doubled slash gives an empty bone name.
    while (std::getline(in, part, '/')) {
        if (first) {
            p.root = part;
            first = false;
        } else {
            p.bones.push_back(part);
        }
    }
    return p;
}

} // namespace content_test
