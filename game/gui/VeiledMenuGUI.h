#pragma once

#include "gui/BaseGUI.h"

#include "platform/display/Button.h"
#include "platform/display/Quad.h"

#include <string>

/// Base of the settings chain's pages: a screen that covers the whole stage (its origin is the
/// stage's top edge) with a half-transparent veil, and a back button in its top-left corner
/// that closes it.
class VeiledMenuGUI : public BaseGUI {
public:
    static constexpr std::uint32_t VEIL_COLOR = 0x0E1F3A;
    static constexpr float VEIL_ALPHA = 0.8f;
    /// The back button's distance from the stage's top and left edges.
    static constexpr float BACK_MARGIN = 20;

    VeiledMenuGUI();
    /// The back button loses its handlers; then what the base holds goes.
    void Destroy() override;

    const platform::QuadPtr& GetBackground() const { return m_bg; }
    const platform::ButtonPtr& GetBackB() const { return m_backB; }

protected:
    /// Adds the back button, named `name` for the state dump.
    void AddBackButton(const std::string& name);

private:
    platform::QuadPtr m_bg;
    platform::ButtonPtr m_backB;
};
