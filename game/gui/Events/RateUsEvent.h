#pragma once

#include "gui/Events/BaseEvent.h"

#include "platform/display/Button.h"
#include "platform/display/TextField.h"

#include <cstdint>
#include <string>

/// The strip that asks the player to rate the game: its button opens the store's rating page
/// and thanks the player. Nothing is remembered, so it may come again after any later round.
class RateUsEvent : public BaseEvent {
public:
    static constexpr std::uint32_t BAND_COLOR = 0x6633CC;

    /// The rating test on the ended round, with one uniform number drawn for all its clauses.
    static bool IsPossible();
    /// The rule itself: `score` of the round, `best` counting it, `old` the best before it,
    /// whether the round was an online battle and whether that battle was won, and the draw.
    static bool Decide(int score, int best, int old, bool online, bool won, double draw);

    Kind GetKind() const override { return Kind::Rating; }
    std::string GetText() const override;
    void Init() override;
    /// Hides the button, thanks the player and opens the store's rating page (nothing opens
    /// where no rating prompt was made at start-up).
    void OpenRateAppWindow();
    void Destroy() override;

    const platform::ButtonPtr& GetButton() const { return m_button; }
    const platform::TextFieldPtr& GetInfoText() const { return m_infoText; }

private:
    platform::ButtonPtr m_button;
    platform::TextFieldPtr m_infoText;
};
