#pragma once

#include "gui/BaseGUI.h"

#include "platform/display/Button.h"
#include "platform/display/Container.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"

#include <functional>
#include <string>
#include <vector>

/// Base of the small modal prompts of online play: a veil that takes every touch meant for
/// the screens below, pictures from the texture store, texts by key in the game's font,
/// white and bold, and buttons that play the press sound when a touch begins on them and do
/// their work when it ends, wherever it ends.
class PromptGUI : public BaseGUI {
public:
    /// The veil's colour and opacity.
    static constexpr std::uint32_t VEIL_COLOR = 0xC6EAFF;
    static constexpr float VEIL_ALPHA = 0.5f;
    /// Where the sign-in prompt's and the offline notice's panel stands on the stage.
    static constexpr float PANEL_X = 260;
    static constexpr float PANEL_Y = 150;
    static constexpr float BG_ALPHA = 0.9f;

    PromptGUI();
    /// Removes the buttons' handlers and the veil's, then what the base holds.
    void Destroy() override;

protected:
    /// A veil of that size from the screen's top-left corner, added first.
    void AddVeil(float width, float height);
    /// A picture of the texture store (none drawn when the store lacks it).
    static platform::ImagePtr MakePicture(const char* name);
    /// A text by key: the game's font, white, bold, scaled down to fit its box.
    static platform::TextFieldPtr MakeText(const char* key, int size, float width, float height,
                                           bool html);
    /// The panel of the sign-in prompt and the offline notice, over a veil 960 × 960: a
    /// container at (260, 150) with the background, 90 % opaque and tinted, and the message
    /// (HTML, size 45) 40 narrower than it and 100 high, centred, `messageY` below its top;
    /// then the back button, centred on the panel's corner, which closes the screen.
    platform::ContainerPtr AddLoginPanel(const char* messageKey, float messageY,
                                         const std::string& backName);
    /// A button of one picture, named for the state dump; `releaseSound` plays before `action` when
    /// the touch ends.
    platform::ButtonPtr MakeButton(const std::string& name, const char* picture, bool releaseSound,
                                   std::function<void()> action);

    /// The background of `AddLoginPanel`.
    const platform::ImagePtr& GetPanelBg() const { return m_panelBg; }

private:
    platform::QuadPtr m_veil;
    platform::ImagePtr m_panelBg;
    std::vector<platform::ButtonPtr> m_buttons;
};
