/*
 * Puts together one page of the sheet as a tree of display objects under m_root. The constructor
 * lays down the background and title, and each helper then adds its object on top of what is
 * already there. Names are looked up in the shared SheetContent, which the page only refers to and
 * which must outlive it. Whatever is not found becomes a red label at the intended place, so the
 * page is still completed.
 */
#include "SheetPage.h"

#include "platform/display/Quad.h"

#include <algorithm>

namespace sheet {

SheetPage::SheetPage(const SheetContent& content, std::string title, int width, int height,
                     std::uint32_t background)
    : m_content(content), m_width(width), m_height(height),
      m_root(std::make_shared<platform::Container>()) {
    // The background has to be the first child, or it would cover the rest.
    quad(0, 0, static_cast<float>(width), static_cast<float>(height), background);
    label(title, 16, 10, static_cast<float>(width) - 32, 28, 0x1B2A3A, false);
}

platform::TextFieldPtr SheetPage::label(const std::string& text, float x, float y, float width,
                                        int size, std::uint32_t rgb, bool centred) {
    auto t = std::make_shared<platform::TextField>(width, static_cast<float>(size) * 1.4f, text,
                                                   "Arial", size, rgb, true);
    t->setHAlign(centred ? platform::HAlign::Center : platform::HAlign::Left);
    t->setMultiline(false);
    t->setAutoScale(true);
    // y is the top edge either way. A centred label at x = 290 with width 192 has its left edge at
    // 194.
    t->setPosition(centred ? x - width / 2 : x, y);
    m_root->addChild(t);
    return t;
}

platform::TextFieldPtr SheetPage::rightLabel(const std::string& text, float right, float y,
                                             float width, int size, std::uint32_t rgb) {
    // Placed as a left-aligned box that starts at right - width; only the alignment inside it
    // changes afterwards.
    platform::TextFieldPtr t = label(text, right - width, y, width, size, rgb, false);
    t->setHAlign(platform::HAlign::Right);
    return t;
}

platform::ImagePtr SheetPage::picture(const std::string& name, float x, float y, float scale,
                                      float pivotX, float pivotY) {
    const platform::PicturePtr pic = m_content.picture(name);
    if (!pic) {
        missing(name, x, y);
        return nullptr;
    }
    auto img = std::make_shared<platform::Image>(pic);
    // The pivot is in unscaled picture units: a 100 by 60 picture with fractions of 0.5 gets (50,
    // 30), so its centre sits at (x, y) at any scale. Fractions of 0 put the top-left corner
    // there.
    img->setPivot(static_cast<float>(pic->width()) * pivotX,
                  static_cast<float>(pic->height()) * pivotY);
    img->setPosition(x, y);
    img->setScale(scale);
    m_root->addChild(img);
    return img;
}

// Reads the file anew on each call and does not go through the texture store, so the path needs
// its folder and extension.
platform::ImagePtr SheetPage::filePicture(const std::string& relativePath, float x, float y) {
    const platform::TextureStore::BitmapResult file =
        platform::TextureStore::loadBitmap((m_content.appDir() / relativePath).string());
    if (!file.picture) {
        missing(relativePath, x, y);
        return nullptr;
    }
    auto img = std::make_shared<platform::Image>(file.picture);
    img->setPosition(x, y);
    m_root->addChild(img);
    return img;
}

void SheetPage::quad(float x, float y, float w, float h, std::uint32_t rgb, float alpha) {
    auto q = std::make_shared<platform::Quad>(w, h, rgb);
    q->setPosition(x, y);
    q->setAlpha(alpha);
    m_root->addChild(q);
}

platform::ArmaturePtr SheetPage::skeleton(int factory, const std::string& name,
                                          const std::string& animation, float x, float y,
                                          float scale, float advance) {
    platform::ArmaturePtr arm = m_content.build(factory, name);
    if (!arm) {
        missing("skeleton " + name, x, y);
        return nullptr;
    }
    // An empty name skips play(). An unknown animation is noted 20 below the position, and the
    // skeleton is still placed.
    if (!animation.empty() && !arm->animation().play(animation, 0)) {
        missing(name + " has no \"" + animation + "\"", x, y + 20);
    }
    // Must follow play(), so that the time advances in the chosen animation.
    arm->advanceTime(advance);
    arm->display()->setPosition(x, y);
    arm->display()->setScale(scale);
    m_root->addChild(arm->display());
    // The root holds only the display object, so the armature itself is kept here.
    m_skeletons.push_back(arm);
    return arm;
}

float SheetPage::clipStrip(const std::string& prefix, float x, float y, float cell, int maxFrames) {
    const std::vector<platform::PicturePtr> frames = m_content.textures().getPictures(prefix);
    if (frames.empty()) {
        missing(prefix, x + cell / 2, y + cell / 2);
        // Reports one cell as used, which leaves room for the red note.
        return cell;
    }
    // With 20 frames and room for 8, the index i * 20 / 8 picks 0, 2, 5, 7, 10, 12, 15 and 17. A
    // clip that fits is shown whole and in order.
    const int shown = std::min(maxFrames, static_cast<int>(frames.size()));
    for (int i = 0; i < shown; ++i) {
        // Evenly chosen frames when the clip has more than fit.
        const auto& pic =
            frames[static_cast<std::size_t>(i) * frames.size() / static_cast<std::size_t>(shown)];
        // Shrinks by the longer side and never enlarges: a picture 400 wide and 100 high in a cell
        // of 200 gets 0.5.
        const float fit =
            std::min(1.0f, cell / static_cast<float>(std::max(pic->width(), pic->height())));
        quad(x + static_cast<float>(i) * cell + 1, y + 1, cell - 2, cell - 2, 0xC8D3DD);
        picture(pic->name, x + (static_cast<float>(i) + 0.5f) * cell, y + cell / 2, fit);
    }
    return static_cast<float>(shown) * cell;
}

// The note appears on the page only and is not added to the errors() of the content.
void SheetPage::missing(const std::string& what, float x, float y) {
    label("MISSING " + what, x, y, 200, 14, 0xE00000);
}

} // namespace sheet
