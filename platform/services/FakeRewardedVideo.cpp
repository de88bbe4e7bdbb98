/*
 * Moves a pretend video from loading to available to showing, one fetch per show.
 */
#include "platform/services/FakeRewardedVideo.h"

namespace platform {

bool FakeRewardedVideo::start(const std::string& publisherId) {
    m_publisherId = publisherId;
    return true;
}

void FakeRewardedVideo::fetch() {
    ++m_fetches;
    // A fetch during a video is counted but loads nothing.
    if (!m_fetchesFail && !m_showing) {
        m_loading = true;
    }
}

bool FakeRewardedVideo::show() {
    if (!m_available || m_showing) {
        return false;
    }
    ++m_shows;
    m_available = false;
    m_showing = true;
    return true;
}

void FakeRewardedVideo::endVideo(bool watchedToEnd) {
    if (!m_showing) {
        return;
    }
    m_showing = false;
    m_events.push({watchedToEnd ? VideoEvent::Kind::Completed : VideoEvent::Kind::Closed});
}

void FakeRewardedVideo::update(double) {
    // Handlers run before loading finishes, so a fetch made by one is ready within this same
    // update.
    m_events.deliver();
    if (m_loading) {
        m_loading = false;
        m_available = true;
    }
}

} // namespace platform
