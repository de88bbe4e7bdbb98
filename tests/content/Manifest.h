#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace content_test {

/// One entry of content/manifest: its kind, its fields and the line it came from.
struct ManifestEntry {
    std::string kind;
    std::vector<std::string> fields;
    int line = 0;

    /// "line N: kind field field ..." for failure messages.
    std::string describe() const;
};

/// The parsed manifest (the line format is documented at the top of content/manifest).
class Manifest {
public:
    /// Parses the text; every line that is not an entry of a known kind with the right number
    /// of fields is reported in `errors` with its line number.
    static Manifest parse(std::string_view text, std::vector<std::string>& errors);
    /// Reads and parses a file; a file that cannot be read is one error.
    static Manifest load(const std::string& path, std::vector<std::string>& errors);

    const std::vector<ManifestEntry>& entries() const { return m_entries; }
    /// Every entry of one kind, in file order.
    std::vector<ManifestEntry> ofKind(std::string_view kind) const;

private:
    std::vector<ManifestEntry> m_entries;
};

/// A skeleton path: the root skeleton's name and the bones to step through, each into the
/// skeleton nested in it ("horse/head/head_centered").
struct SkeletonPath {
    std::string root;
    std::vector<std::string> bones;

    static SkeletonPath parse(const std::string& text);
};

} // namespace content_test
