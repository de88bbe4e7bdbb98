#pragma once

#include "gui/Events/BaseEvent.h"
#include "gui/Events/EventButton.h"

#include "platform/display/Image.h"
#include "platform/display/TextField.h"

#include <cstdint>
#include <string>

/// The gift-machine lottery strip: when a draw is affordable, an invitation and a button that
/// opens the lottery screen; otherwise the amount still missing, in crystals or coins.
class LotteryEvent : public BaseEvent {
public:
    static constexpr std::uint32_t BAND_COLOR = 0xC11A0E;
    static constexpr std::uint32_t SHORT_BAND_COLOR = 0xCC3300;

    /// With `showCrystalCost` a strip without an affordable draw always names the missing
    /// crystals (the strip the lottery screen's Back puts on the scores screen).
    explicit LotteryEvent(bool showCrystalCost = false) : m_showCrystalCost(showCrystalCost) {}

    /// The scores screen's offer test: 0.6 when a draw is affordable, else (and after a failed
    /// first number) 0.2; the first number is drawn only when a draw is affordable.
    static bool IsPossible();
    /// Whether the wallet covers the coin price or the balance 100 crystals.
    static bool EnoughMoney();

    Kind GetKind() const override { return Kind::Lottery; }
    std::string GetText() const override;
    void Init() override;
    void Destroy() override;

    bool GetShowCrystalsShortfall() const { return m_showCrystalCost; }
    /// The strip's button; none when no draw is affordable.
    const EventButtonPtr& GetButton() const { return m_button; }
    const platform::TextFieldPtr& GetInfoText() const { return m_infoText; }
    /// The currency icon beside a missing amount; none with the button.
    const platform::ImagePtr& GetIcon() const { return m_icon; }

private:
    void BuildInvitation();
    void BuildShortfall();
    void OnButtonTouch(platform::TouchEvent& event);

    bool m_showCrystalCost;
    platform::TextFieldPtr m_infoText;
    EventButtonPtr m_button;
    platform::ListenerId m_buttonListener = 0;
    platform::ImagePtr m_icon;
};
