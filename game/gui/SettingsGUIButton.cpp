/*
 * Stacks a picture button on a caption and copies the live text into the caption on each Update,
 * so a language change shows without rebuilding the tile.
 */
#include "gui/SettingsGUIButton.h"

#include "gui/ScreenParts.h"

SettingsGUIButton::SettingsGUIButton(const std::string& captionKey, const std::string& upPicture,
                                     const std::string& downPicture)
    : m_button(ScreenParts::MakeButton(upPicture, downPicture, 0.5f, 0.9f)),
      m_caption(ScreenParts::MakeText(CAPTION_WIDTH, CAPTION_HEIGHT, CAPTION_SIZE, 0xFFFFFF,
                                      platform::HAlign::Center)),
      m_text(std::make_unique<LocalizedText>(captionKey)) {
    m_caption->setAutoScale(true);
    // A button 150 wide starts at (250 - 150) / 2 = 50.
    m_button->setPosition((CAPTION_WIDTH - m_button->width()) / 2, 0);
    m_caption->setY(m_button->height());
    addChild(m_button);
    addChild(m_caption);
}

void SettingsGUIButton::Update() {
    // After Destroy the live text is gone, and a late Update leaves the caption alone.
    if (m_text) {
        m_caption->setText(m_text->getText());
    }
}

void SettingsGUIButton::Destroy() {
    // The handlers capture the settings screen, so they are dropped in case the button is still
    // held elsewhere.
    m_button->setOnBegan({});
    m_button->setOnEnded({});
    m_button->removeFromParent(true);
    m_caption->removeFromParent(true);
    // Freed here, the live text leaves the registry at once.
    m_text.reset();
    removeFromParent(true);
}
