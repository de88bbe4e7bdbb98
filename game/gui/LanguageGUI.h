#pragma once

#include "TextLocalized/LocalizedText.h"
#include "gui/VeiledMenuGUI.h"

#include "platform/display/Button.h"

#include <array>
#include <memory>

/// The language screen, opened from the settings screen, which it hides while it is open. Of
/// the eight languages of the text table it offers English, Russian and Ukrainian; a choice
/// switches every live text, stores the language, refreshes the character and pet names and
/// starts a new local round, which closes every screen.
class LanguageGUI : public VeiledMenuGUI {
public:
    /// The distance between the places of the two-column grid.
    static constexpr float GAP = 20;
    static constexpr int LABEL_SIZE = 60;

    LanguageGUI();
    /// Shows the settings screen again; the buttons lose their handlers and the live texts
    /// leave the registry.
    void Destroy() override;

    /// The button of language id `id` (1 to 8), or none outside.
    platform::ButtonPtr GetLanguageB(int id) const;
    /// Whether the screen offers that language.
    static bool IsOffered(int id);

private:
    void PlaceButtons();
    void OnLanguage(int id);

    std::array<platform::ButtonPtr, 8> m_buttons;
    std::array<std::unique_ptr<LocalizedText>, 8> m_texts;
};
