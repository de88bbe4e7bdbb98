#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/TexturePage.h"

#include <cstdint>

namespace platform {

/// A picture from the texture store. Its size is the picture's untrimmed frame; the
/// trimmed pixels sit inside it at the frame offset.
class Image : public DisplayObject {
public:
    explicit Image(PicturePtr picture);

    const PicturePtr& picture() const { return m_picture; }
    void setPicture(PicturePtr picture) { DisplayChanges::assign(m_picture, std::move(picture)); }
    /// Linear filtering when scaled (on by default); off gives hard pixels.
    bool smoothing() const { return m_smoothing; }
    void setSmoothing(bool smoothing) { DisplayChanges::assign(m_smoothing, smoothing); }
    /// A tint multiplied into the picture, 0xRRGGBB (0xFFFFFF: none).
    std::uint32_t color() const { return m_color; }
    void setColor(std::uint32_t rgb) { DisplayChanges::assign(m_color, rgb & 0xFFFFFFu); }

    Rect localBounds() const override;
    void accept(DisplayVisitor& visitor) override;

private:
    PicturePtr m_picture;
    bool m_smoothing = true;
    std::uint32_t m_color = 0xFFFFFF;
};

using ImagePtr = std::shared_ptr<Image>;

} // namespace platform
