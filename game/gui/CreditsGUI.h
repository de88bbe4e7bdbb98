#pragma once

#include "gui/VeiledMenuGUI.h"

#include "platform/display/TextField.h"

#include <array>
#include <string_view>

/// The credits screen, opened from the settings screen, which it hides while it is open: a
/// fixed text, the same in every language, and back.
class CreditsGUI : public VeiledMenuGUI {
public:
    static constexpr float TEXT_WIDTH = 700;
    static constexpr float TEXT_HEIGHT = 500;
    static constexpr float TEXT_TOP = 20;
    static constexpr int TEXT_SIZE = 35;
    /// The title with its maker, a blank line, the people, a blank line, the contact.
    static constexpr std::array<std::string_view, 11> LINES = {
        "FLETCHWYN by BRINDLECREST",
        " ",
        "Orla Venmarsh",
        "Tobin Quillfeather",
        "Sefa Larkmoor",
        "Idris Pellowmere",
        "Maren Thistlecombe",
        "Corwin Ashgrove",
        "Lysa Brackenholt",
        " ",
        "hello@fletchwyn.example",
    };

    CreditsGUI();
    /// Shows the settings screen again.
    void Destroy() override;

    /// The lines joined by line breaks.
    static std::string Text();
    const platform::TextFieldPtr& GetText() const { return m_text; }

private:
    platform::TextFieldPtr m_text;
};
