#pragma once

#include "platform/display/Animator.h"
#include "platform/display/Container.h"
#include "platform/display/MovieClip.h"

/// The two-state animated button at the right end of the video, lottery and present strips:
/// a released and a pressed clip centred on one point, the pressed one at 0.9. A touch that
/// begins on it shows the pressed clip until that touch ends, wherever it ends. It plays no
/// sound and has no action: the strip that owns it listens to the same touches.
class EventButton : public platform::Container {
public:
    /// The frame rate at which the callers make both clips play.
    static constexpr float FPS = 2;
    static constexpr int OUT = 1;
    static constexpr int OVER = 2;

    /// Both clips are made by the caller; they start on `animator` (none: they stand still).
    EventButton(platform::MovieClipPtr outState, platform::MovieClipPtr overState,
                platform::Animator* animator);

    /// Shows the clip of `state` (`OUT` released, `OVER` pressed) and keeps the state.
    void ChangeState(int state);
    int GetState() const { return m_state; }
    int GetSizeX() const { return m_sizeX; }
    int GetSizeY() const { return m_sizeY; }
    /// Stops both clips on the animator and releases them.
    void Destroy();

private:
    platform::MovieClipPtr outState;
    platform::MovieClipPtr overState;
    int m_sizeX = 0;
    int m_sizeY = 0;
    int m_state = OUT;
    platform::Animator* m_animator;
};

using EventButtonPtr = std::shared_ptr<EventButton>;
