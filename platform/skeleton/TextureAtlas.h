#pragma once

#include "platform/assets/AtlasDescription.h"
#include "platform/display/TexturePage.h"

#include <map>
#include <memory>
#include <string>

namespace platform {

/// The pictures of one atlas page, by name.
class TextureAtlas {
public:
    /// The pictures `description` names on `page`; throws SkeletonFormatError when a rectangle
    /// lies outside the page.
    TextureAtlas(std::shared_ptr<TexturePage> page, const AtlasDescription& description);

    /// The picture called `name`, or none.
    PicturePtr find(const std::string& name) const;
    bool contains(const std::string& name) const { return m_pictures.count(name) != 0; }
    const std::shared_ptr<TexturePage>& page() const { return m_page; }

private:
    std::shared_ptr<TexturePage> m_page;
    std::map<std::string, PicturePtr> m_pictures;
};

} // namespace platform
