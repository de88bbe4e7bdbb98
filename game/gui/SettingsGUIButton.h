#pragma once

#include "TextLocalized/LocalizedText.h"

#include "platform/display/Button.h"
#include "platform/display/Container.h"
#include "platform/display/TextField.h"

#include <memory>
#include <string>

/// One tile of the settings screen: a picture button at half scale with its caption right
/// under it, the button centred over the caption. The caption follows the language through
/// a live text of its key.
class SettingsGUIButton : public platform::Container {
public:
    /// The caption's box.
    static constexpr float CAPTION_WIDTH = 250;
    static constexpr float CAPTION_HEIGHT = 50;
    static constexpr int CAPTION_SIZE = 30;

    SettingsGUIButton(const std::string& captionKey,
                      const std::string& upPicture = "b_settingsMenu0000",
                      const std::string& downPicture = "b_settingsMenu_down0000");

    /// The picture button; the settings screen replaces its up picture.
    const platform::ButtonPtr& GetButton() const { return m_button; }
    const platform::TextFieldPtr& GetCaption() const { return m_caption; }
    /// The caption takes the live text's current text.
    void Update();
    /// Removes button and caption, unregisters the live text and leaves the screen.
    void Destroy();

private:
    platform::ButtonPtr m_button;
    platform::TextFieldPtr m_caption;
    std::unique_ptr<LocalizedText> m_text;
};

using SettingsGUIButtonPtr = std::shared_ptr<SettingsGUIButton>;
