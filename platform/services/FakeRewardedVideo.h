#pragma once

#include "platform/services/RewardedVideo.h"

#include <string>

namespace platform {

/// The rewarded-video network for tests: a fetch is ready by the next update (unless
/// the test says fetches fail); a shown video stays on screen until the test ends it,
/// watched to the end or closed early.
class FakeRewardedVideo : public RewardedVideo {
public:
    void setFetchesFail(bool fail) { m_fetchesFail = fail; }
    /// Ends the showing video: `Completed` when watched to the end, else `Closed`.
    void endVideo(bool watchedToEnd);
    /// Queues any event, showing or not (a network that reports what it should not).
    void raise(VideoEvent::Kind kind) { m_events.push({kind}); }

    bool start(const std::string& publisherId) override;
    void fetch() override;
    bool isAvailable() const override { return m_available; }
    bool show() override;
    bool isShowing() const override { return m_showing; }
    void update(double frameSeconds) override;

    const std::string& publisherId() const { return m_publisherId; }
    int fetches() const { return m_fetches; }
    int shows() const { return m_shows; }

private:
    std::string m_publisherId;
    bool m_fetchesFail = false;
    bool m_loading = false;
    bool m_available = false;
    bool m_showing = false;
    int m_fetches = 0;
    int m_shows = 0;
};

} // namespace platform
