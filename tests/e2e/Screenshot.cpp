#include "e2e/Screenshot.h"

#include "platform/assets/TextureStore.h"

namespace e2e {

Screenshot::Screenshot(const std::filesystem::path& path) {
    auto loaded = platform::TextureStore::loadBitmap(path.string());
    m_error = loaded.error;
    if (loaded.picture) {
        m_page = loaded.picture->page;
    }
}

int Screenshot::channel(int x, int y, int c) const {
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width()) +
                           static_cast<std::size_t>(x)) *
                          4;
    return m_page->pixels()[i + static_cast<std::size_t>(c)];
}

std::uint32_t Screenshot::rgb(int x, int y) const {
    return (static_cast<std::uint32_t>(channel(x, y, 0)) << 16) |
           (static_cast<std::uint32_t>(channel(x, y, 1)) << 8) |
           static_cast<std::uint32_t>(channel(x, y, 2));
}

} // namespace e2e
