#pragma once

#include "gui/BaseGUI.h"
#include "gui/PlainButton.h"

#include "platform/display/Quad.h"
#include "platform/display/TextField.h"

#include <string>

/// A plain screen that stands in for a menu screen not built yet: a veil over the stage, the
/// screen's name, and a button back to a new local round, so that every road through the
/// game stays walkable. Stand-ins with a behaviour of their own add buttons or change what
/// the main button does.
class PlaceholderGUI : public BaseGUI {
public:
    static constexpr float BUTTON_WIDTH = 240;
    static constexpr float BUTTON_HEIGHT = 70;

    /// `key` names the screen's buttons for outside checks: "key.label" in lower case with
    /// '_' for spaces ("scores.play", "scores.building").
    PlaceholderGUI(std::string key, std::string name, std::string buttonLabel = "Play");

    const std::string& GetName() const { return m_name; }
    /// The main button; a touch that ends on it runs `OnButton`.
    PlainButton& GetButton() const { return *m_button; }

protected:
    /// What the main button does: a new local round.
    virtual void OnButton();
    /// Adds a further button centred at (x, y) of the visible stage.
    PlainButtonPtr AddButton(const std::string& label, float x, float y,
                             PlainButton::Action action);
    /// A line of text under the name.
    void SetInfo(const std::string& text);

private:
    std::string m_key;
    std::string m_name;
    platform::QuadPtr m_veil;
    platform::TextFieldPtr m_title;
    platform::TextFieldPtr m_info;
    PlainButtonPtr m_button;
};
