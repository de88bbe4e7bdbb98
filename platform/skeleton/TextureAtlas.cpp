/*
 * Builds one named picture per atlas entry, all sharing the same texture page, and finds them by
 * name. The rectangles are checked against the page size first, so a misfit throws before a
 * picture is built.
 */
#include "platform/skeleton/TextureAtlas.h"

#include "platform/skeleton/SkeletonFormatError.h"

namespace platform {

TextureAtlas::TextureAtlas(std::shared_ptr<TexturePage> page, const AtlasDescription& description)
    : m_page(std::move(page)) {
    std::string error;
    if (!description.fitsPage(m_page->width(), m_page->height(), "atlas", error)) {
        throw SkeletonFormatError(error);
    }
    for (const auto& entry : description.entries) {
        auto picture = std::make_shared<Picture>();
        picture->name = entry.name;
        picture->page = m_page;
        picture->region = entry.region;
        picture->frame = entry.frame;
        // If two entries share a name, the later one replaces the earlier.
        m_pictures[entry.name] = std::move(picture);
    }
}

PicturePtr TextureAtlas::find(const std::string& name) const {
    auto it = m_pictures.find(name);
    return it == m_pictures.end() ? nullptr : it->second;
}

} // namespace platform
