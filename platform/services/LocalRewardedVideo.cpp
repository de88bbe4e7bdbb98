/*
 * Plays a timed pretend video as a small state machine driven by `update`. `fetch` sets loading,
 * the next `update` turns that into available, and `show` uses up the available video and starts
 * the clock. Playing ends in `update`, either at full length or after `requestClose`, and a
 * further video needs another `fetch`.
 */
#include "platform/services/LocalRewardedVideo.h"

#include <SDL_log.h>
#include <algorithm>
#include <cmath>

namespace platform {

// A zero, negative or non-finite duration falls back to the default, so `m_duration` is always
// positive and `update` can divide by it.
LocalRewardedVideo::LocalRewardedVideo(std::unique_ptr<VideoScreen> screen, double durationSeconds)
    : m_screen(std::move(screen)),
      m_duration(std::isfinite(durationSeconds) && durationSeconds > 0 ? durationSeconds
                                                                       : kDefaultSeconds) {}

bool LocalRewardedVideo::start(const std::string& publisherId) {
    if (publisherId.empty()) {
        SDL_Log("rewarded video: no publisher id");
        return false;
    }
    m_started = true;
    return true;
}

void LocalRewardedVideo::fetch() {
    if (!m_started) {
        SDL_Log("rewarded video: fetch before start");
        return;
    }
    if (!m_available && !m_showing) {
        m_loading = true;
    }
}

bool LocalRewardedVideo::show() {
    if (!m_available || m_showing) {
        return false;
    }
    m_available = false;
    m_showing = true;
    m_closeRequested = false;
    m_position = 0;
    if (m_screen) {
        m_screen->open([this] { requestClose(); });
        m_screen->setProgress(0, m_duration);
    }
    return true;
}

void LocalRewardedVideo::requestClose() {
    if (m_showing) {
        // Only a flag is set, so the screen is closed from `update` and not from inside its own
        // button callback.
        m_closeRequested = true;
    }
}

void LocalRewardedVideo::finish() {
    m_showing = false;
    m_closeRequested = false;
    if (m_screen) {
        m_screen->close();
    }
}

void LocalRewardedVideo::update(double frameSeconds) {
    // Runs before the state changes below, so an event pushed further down waits for the next
    // `update`.
    m_events.deliver();
    if (m_loading) {
        m_loading = false;
        m_available = true;
    }
    if (!m_showing) {
        return;
    }
    // Checked before time advances, so a close request wins even if this frame would have reached
    // the end.
    if (m_closeRequested) {
        finish();
        m_events.push({VideoEvent::Kind::Closed});
        return;
    }
    if (std::isfinite(frameSeconds) && frameSeconds > 0) {
        // Capped at the duration: at 4.9 of 5 seconds, a frame of 0.25 gives 5, hence progress 1
        // and 0 seconds left. Bad frame times leave the clock where it was.
        m_position = std::min(m_duration, m_position + frameSeconds);
    }
    if (m_screen) {
        m_screen->setProgress(m_position / m_duration, m_duration - m_position);
    }
    if (m_position >= m_duration) {
        finish();
        m_events.push({VideoEvent::Kind::Completed});
    }
}

} // namespace platform
