#pragma once

#include "SheetContent.h"

#include "platform/display/Container.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"

#include <string>
#include <vector>

namespace sheet {

/// One picture of the contact sheet under construction: a background, a title, and helpers
/// that place labels, pictures and skeletons on it.
class SheetPage {
public:
    SheetPage(const SheetContent& content, std::string title, int width, int height,
              std::uint32_t background = 0xDDE6EE);

    int width() const { return m_width; }
    int height() const { return m_height; }
    platform::Container& root() { return *m_root; }
    const platform::ContainerPtr& rootPtr() const { return m_root; }

    /// A text in Arial, centred on x when `centred`, else starting there.
    platform::TextFieldPtr label(const std::string& text, float x, float y, float width, int size,
                                 std::uint32_t rgb = 0x1B2A3A, bool centred = true);
    /// A right-aligned text in a box whose right edge is at `right`.
    platform::TextFieldPtr rightLabel(const std::string& text, float right, float y, float width,
                                      int size, std::uint32_t rgb);
    /// A picture with its pivot at the given fraction of its frame; notes a missing one in red.
    platform::ImagePtr picture(const std::string& name, float x, float y, float scale = 1,
                               float pivotX = 0.5f, float pivotY = 0.5f);
    /// A picture read from a file of the application folder (as the preloader reads its own),
    /// its top-left corner at (x, y); notes a missing one in red.
    platform::ImagePtr filePicture(const std::string& relativePath, float x, float y);
    /// A solid rectangle.
    void quad(float x, float y, float w, float h, std::uint32_t rgb, float alpha = 1);
    /// A skeleton from `factory` playing `animation` (its default when empty), advanced a little
    /// so that it stands in its pose; notes a missing one in red.
    platform::ArmaturePtr skeleton(int factory, const std::string& name,
                                   const std::string& animation, float x, float y, float scale = 1,
                                   float advance = 0.3f);
    /// Every frame of a clip side by side from x, each scaled to fit `cell`; returns the width
    /// used.
    float clipStrip(const std::string& prefix, float x, float y, float cell, int maxFrames);

    /// The skeletons placed on the page (kept alive while it renders).
    const std::vector<platform::ArmaturePtr>& skeletons() const { return m_skeletons; }

private:
    void missing(const std::string& what, float x, float y);

    const SheetContent& m_content;
    int m_width;
    int m_height;
    platform::ContainerPtr m_root;
    std::vector<platform::ArmaturePtr> m_skeletons;
};

} // namespace sheet
