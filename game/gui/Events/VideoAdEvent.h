#pragma once

#include "gui/Events/AdRewardStrip.h"
#include "gui/Events/BaseEvent.h"
#include "gui/Events/EventButton.h"

#include "platform/display/Image.h"
#include "platform/display/TextField.h"

#include <cstdint>
#include <string>

/// The rewarded-video offer strip: its button shows a video, and a video watched to the end
/// pays 20 crystals through `GiveCrystals`, which the strip then names in place of the button.
/// A strip is offered only once 100 s of application time have passed since the last video
/// strip was built or tapped, and only while a video is ready.
class VideoAdEvent : public BaseEvent, public AdRewardStrip {
public:
    /// Seconds of application time between video strips.
    static constexpr double AD_DELTA_TIME = 100;
    static constexpr std::uint32_t BAND_COLOR = 0xFFCC00;
    /// The analytics category of the strip's events.
    static constexpr const char* AD_EVENT = "ads";

    /// The video test: the time has passed and the ad network reports a video ready (asked only
    /// then; an error of the network counts as no video).
    static bool IsPossible();
    /// When a strip was last built or tapped, in seconds of application time (0 at start).
    static double GetShownLastTime() { return m_shownLastTime; }
    /// Back to the start of a run, for tests that restart the game.
    static void ResetShownLastTime() { m_shownLastTime = 0; }

    Kind GetKind() const override { return Kind::Video; }
    std::string GetText() const override;
    void Init() override;
    /// Pays the reward: crystals at once, the amount named with an icon, the button gone, a
    /// sound and sparkles. A strip not built yet is built first. The application object calls
    /// it once per video watched to its end, and writes and uploads the save afterwards.
    void GiveCrystals() override;
    void Destroy() override;

    const EventButtonPtr& GetButton() const { return m_button; }
    const platform::TextFieldPtr& GetInfoText() const { return m_infoText; }
    /// The crystal icon shown after the reward; none before.
    const platform::ImagePtr& GetIcon() const { return m_icon; }

private:
    void OnButtonTouch(platform::TouchEvent& event);

    static double m_shownLastTime;

    platform::TextFieldPtr m_infoText;
    EventButtonPtr m_button;
    platform::ListenerId m_buttonListener = 0;
    platform::ImagePtr m_icon;
};
