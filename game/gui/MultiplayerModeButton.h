#pragma once

#include "platform/display/Button.h"
#include "platform/display/Container.h"
#include "platform/display/TextField.h"

#include <string>

/// The labelled button of one battle mode: a picture button with a normal, pressed, selected
/// and disabled picture, and the mode's word drawn above it. The label joins the container's
/// parent at the first `Update`, so it lies over the button.
class MultiplayerModeButton {
public:
    static constexpr float SCALE = 0.5f;
    static constexpr float SCALE_WHEN_DOWN = 0.95f;
    static constexpr int TEXT_SIZE = 30;
    /// The label's box: the button's width less this, and this high.
    static constexpr float TEXT_MARGIN = 40;
    static constexpr float TEXT_HEIGHT = 35;
    /// The label's centre lies this far below the button's top.
    static constexpr float TEXT_Y = 20;

    MultiplayerModeButton(float x, float y, const std::string& textKey, const std::string& up,
                          const std::string& down, const std::string& selected,
                          const std::string& disabled);
    MultiplayerModeButton(const MultiplayerModeButton&) = delete;
    MultiplayerModeButton& operator=(const MultiplayerModeButton&) = delete;

    /// The selected picture becomes the up picture.
    void Select();
    /// The normal picture becomes the up picture.
    void ResetUpState();
    void Disable();
    void Enable();
    /// Places the label on the first call; the label follows the button's press.
    void Update(double dt);
    void Destroy();

    const platform::ContainerPtr& GetContainer() const { return m_container; }
    const platform::ButtonPtr& GetButton() const { return m_button; }
    const platform::TextFieldPtr& GetText() const { return m_text; }
    bool IsSelected() const;
    bool IsEnabled() const { return m_button && m_button->enabled(); }

private:
    platform::ContainerPtr m_container;
    platform::ButtonPtr m_button;
    platform::TextFieldPtr m_text;
    std::string m_upState;
    std::string m_selectedState;
    bool m_inited = false;
};
