#pragma once

#include "platform/services/EventQueue.h"

#include <string>

namespace platform {

/// What the rewarded-video network reports, between frames.
struct VideoEvent {
    enum class Kind {
        Completed, ///< a video was watched to its end: the reward is due
        Closed,    ///< a video was closed before its end: nothing is due
    };
    Kind kind;
};

/// A rewarded-video ad network: fetch a video, show it when one is available, and hear
/// how it ended: watched to the end (`Completed`) or closed before (`Closed`). Events and
/// the result of a fetch arrive with `update()`, once per frame.
class RewardedVideo {
public:
    virtual ~RewardedVideo() = default;

    /// Starts the network for a publisher; false when it cannot start.
    virtual bool start(const std::string& publisherId) = 0;
    /// Asks for a video to be made ready.
    virtual void fetch() = 0;
    /// True while a fetched video is ready to show.
    virtual bool isAvailable() const = 0;
    /// Shows the ready video; false (and nothing shown) when none is available.
    virtual bool show() = 0;
    /// True while a video is on screen.
    virtual bool isShowing() const = 0;

    void setHandler(EventQueue<VideoEvent>::Handler handler) {
        m_events.setHandler(std::move(handler));
    }
    /// Delivers the events queued before this frame, then advances a showing video by
    /// the frame time.
    virtual void update(double frameSeconds) = 0;

protected:
    EventQueue<VideoEvent> m_events;
};

} // namespace platform
