#pragma once

#include "platform/display/TexturePage.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace e2e {

/// A screenshot the program wrote, read back as RGBA pixels.
class Screenshot {
public:
    explicit Screenshot(const std::filesystem::path& path);

    bool ok() const { return m_page != nullptr; }
    /// Why the file could not be read.
    const std::string& error() const { return m_error; }
    int width() const { return m_page->width(); }
    int height() const { return m_page->height(); }

    /// One channel of the pixel: 0 red, 1 green, 2 blue.
    int channel(int x, int y, int c) const;
    /// The pixel as 0xRRGGBB.
    std::uint32_t rgb(int x, int y) const;

private:
    std::shared_ptr<platform::TexturePage> m_page;
    std::string m_error;
};

/// True when every channel of `got` is within `tolerance` of `want` (both 0xRRGGBB).
bool colourNear(std::uint32_t got, std::uint32_t want, int tolerance);

} // namespace e2e
