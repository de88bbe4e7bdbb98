#pragma once

#include "platform/services/RewardedVideo.h"
#include "platform/services/VideoScreen.h"

#include <memory>

namespace platform {

/// The desktop stand-in of the rewarded-video network: a fetch is ready by the next
/// update; a shown "video" runs for a few seconds of frame time on its screen, with a
/// close button. Reaching the end closes it and reports `Completed` at the following
/// update; closing it earlier reports `Closed` there.
class LocalRewardedVideo : public RewardedVideo {
public:
    /// `screen` may be null: the video then plays unseen (and cannot be closed early
    /// except through `requestClose`).
    explicit LocalRewardedVideo(std::unique_ptr<VideoScreen> screen,
                                double durationSeconds = kDefaultSeconds);

    bool start(const std::string& publisherId) override;
    void fetch() override;
    bool isAvailable() const override { return m_available; }
    bool show() override;
    bool isShowing() const override { return m_showing; }
    void update(double frameSeconds) override;

    /// What the close button does: the video stops at the next update, unrewarded.
    void requestClose();
    /// Seconds of the showing video played so far.
    double position() const { return m_position; }
    double duration() const { return m_duration; }

    static constexpr double kDefaultSeconds = 5.0;

private:
    void finish();

    std::unique_ptr<VideoScreen> m_screen;
    double m_duration;
    bool m_started = false;
    bool m_loading = false;
    bool m_available = false;
    bool m_showing = false;
    bool m_closeRequested = false;
    double m_position = 0;
};

} // namespace platform
