#pragma once

#include "TextLocalized/LocalizedText.h"
#include "gui/BaseGUI.h"

#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"

#include <memory>

/// The popup over the scores screen after a local round that came close to the best score or
/// beat it: the score in large digits above "great score", a share button and a back button.
/// While it is open the scores screen is hidden; closing it shows that screen again.
class GreatScoreGUI : public BaseGUI {
public:
    /// The card's height on the stage, and the score's box at its top.
    static constexpr float CARD_HEIGHT = 400;
    static constexpr float SCORE_HEIGHT = 200;
    /// The least room between the back button and the stage's top.
    static constexpr float BACK_MARGIN = 4;

    /// Hides the scores screen and builds the popup on top of the screen layer.
    GreatScoreGUI();
    /// Shows the scores screen again (when there is one) and removes the popup.
    void Destroy() override;

    const platform::ButtonPtr& GetBackB() const { return m_backB; }
    const platform::ButtonPtr& GetShareB() const { return m_shareB; }
    const platform::QuadPtr& GetQuad() const { return m_quad; }
    const platform::ImagePtr& GetBg() const { return m_bg; }
    const platform::TextFieldPtr& GetTitle() const { return m_text; }
    const platform::TextFieldPtr& GetScore() const { return m_score; }

private:
    void OnShare();

    platform::ButtonPtr m_backB;
    platform::ButtonPtr m_shareB;
    platform::QuadPtr m_quad;
    platform::ImagePtr m_bg;
    platform::TextFieldPtr m_text;
    /// The title's text, following the language.
    std::unique_ptr<LocalizedText> m_title;
    platform::TextFieldPtr m_score;
};
