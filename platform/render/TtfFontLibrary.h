#pragma once

#include "platform/display/Font.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace platform {

/// Fonts drawn with SDL_ttf. Faces are looked up in a fonts folder as `<Family>.ttf` and
/// `<Family>-Bold.ttf`, or registered one by one. A missing bold face falls back to the
/// regular one, a missing family to the default family, and with no face at all to the
/// fixed-metric built-in face, so text never fails to lay out.
class TtfFontLibrary : public FontLibrary {
public:
    /// `fontsDir` may be empty (faces are then only those added).
    explicit TtfFontLibrary(std::string fontsDir = "", std::string defaultFamily = "Arial");
    ~TtfFontLibrary() override;
    TtfFontLibrary(const TtfFontLibrary&) = delete;
    TtfFontLibrary& operator=(const TtfFontLibrary&) = delete;

    /// Registers a face file for a family and weight.
    void addFace(const std::string& family, bool bold, std::string path);

    std::shared_ptr<const Font> font(const std::string& family, int pixelSize, bool bold) override;

private:
    std::string facePath(const std::string& family, bool bold);

    std::string m_dir;
    std::string m_defaultFamily;
    std::map<std::pair<std::string, bool>, std::string> m_faces;
    std::map<std::tuple<std::string, int>, std::shared_ptr<const Font>> m_open;
    // Face files read once; every size of a face is opened from the same bytes.
    std::map<std::string, std::shared_ptr<const std::vector<char>>> m_files;
    // Face paths already reported as not plain files.
    std::set<std::string> m_refused;
    std::shared_ptr<FontLibrary> m_fallback;
};

} // namespace platform
