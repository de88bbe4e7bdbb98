#pragma once

#include "platform/display/Container.h"
#include "platform/display/TextField.h"

/// One entry of the scores screen's earnings panel: the kind's level-1 head in its first
/// 39 × 47 pixels, then ": " and the coins that kind earned in the last round.
class VisitorProfit : public platform::Container {
public:
    static constexpr float ICON_WIDTH = 39;
    static constexpr float HEIGHT = 47;
    static constexpr float TEXT_WIDTH = 120;
    static constexpr int FONT_SIZE = 40;
    static constexpr std::uint32_t TEXT_COLOR = 0xFFCC00;

    VisitorProfit(int type, int coins);

    const platform::TextFieldPtr& GetText() const { return m_text; }

private:
    platform::TextFieldPtr m_text;
};
