#pragma once

#include "platform/display/Container.h"
#include "platform/display/TextField.h"

#include <memory>

/// The share symbol `share_score`: the picture share_score0000 with the text field
/// `highscore` (white, bold, centred, shrinking to fit) over the banner along its lower edge.
class ShareScoreSymbol : public platform::Container {
public:
    static constexpr const char* PICTURE = "share_score0000";
    /// The symbol's size when its picture is missing.
    static constexpr float DEFAULT_SIDE = 200;
    /// The banner's text box in the picture's pixels, where the content draws the banner.
    static constexpr float TEXT_X = 14;
    static constexpr float TEXT_Y = 150;
    static constexpr float TEXT_WIDTH = 172;
    static constexpr float TEXT_HEIGHT = 42;
    static constexpr int TEXT_SIZE = 36;

    /// The picture from the texture store, when there is one, and the empty text field.
    ShareScoreSymbol();

    platform::TextField& highscore() { return *m_highscore; }
    /// The picture's width in its own pixels.
    float GetSymbolWidth() const { return m_width; }

private:
    platform::TextFieldPtr m_highscore;
    float m_width = DEFAULT_SIDE;
};
