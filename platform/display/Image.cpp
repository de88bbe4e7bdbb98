/*
 * Shows one picture, with bounds running from the local origin to the picture's width and height;
 * without a picture they are empty and contain no point.
 */
#include "platform/display/Image.h"

#include "platform/display/DisplayVisitor.h"

namespace platform {

Image::Image(PicturePtr picture) : m_picture(std::move(picture)) {}

Rect Image::localBounds() const {
    if (!m_picture) {
        return {};
    }
    return {0, 0, static_cast<float>(m_picture->width()), static_cast<float>(m_picture->height())};
}

void Image::accept(DisplayVisitor& visitor) {
    visitor.visit(*this);
}

} // namespace platform
