#include "platform/display/TexturePage.h"

#include <atomic>
#include <stdexcept>

namespace platform {

namespace {
// Atomic, so pages created on different threads still get different ids.
std::atomic<std::uint64_t> nextPageId{1};
}

TexturePage::TexturePage(std::string name, int width, int height, std::vector<std::uint8_t> rgba)
    : m_name(std::move(name)), m_width(width), m_height(height), m_pixels(std::move(rgba)),
      m_id(nextPageId++) {
    // The sign test comes first, because a negative size cast to size_t would become huge.
    if (width <= 0 || height <= 0 ||
        m_pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        throw std::invalid_argument("texture page '" + m_name + "': pixel buffer does not match " +
                                    std::to_string(width) + "x" + std::to_string(height));
    }
}

const std::vector<std::uint8_t>& TexturePage::pixels() const {
    if (m_pixels.empty() && m_source) {
        std::vector<std::uint8_t> again = m_source();
        if (again.size() ==
            static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height) * 4) {
            m_pixels = std::move(again);
        }
    }
    return m_pixels;
}

void TexturePage::dropPixels() {
    if (m_source) {
        std::vector<std::uint8_t>().swap(m_pixels);
    }
}

PicturePtr wholePagePicture(std::shared_ptr<TexturePage> page, std::string name) {
    auto picture = std::make_shared<Picture>();
    // The page's name must be read here, before the pointer is moved into the picture below.
    picture->name = name.empty() && page ? page->name() : std::move(name);
    if (page) {
        picture->region = {0, 0, page->width(), page->height()};
        picture->frame = picture->region;
    }
    picture->page = std::move(page);
    return picture;
}

} // namespace platform
