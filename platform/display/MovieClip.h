#pragma once

#include "platform/display/Animator.h"
#include "platform/display/Image.h"

#include <functional>
#include <vector>

namespace platform {

/// An image that steps through a list of pictures (e.g. the texture store's prefix look-up)
/// at a frame rate. Frame i shows from i / fps to (i + 1) / fps. A looping clip wraps; a
/// one-shot clip stops on its last frame once that frame's time is over and reports
/// completion once. Advanced by an Animator (the stage's shared one).
class MovieClip : public Image, public Animatable {
public:
    /// `frames` must not be empty; `fps` below or at 0 counts as 1.
    MovieClip(std::vector<PicturePtr> frames, float fps = 12, bool loop = true);

    int numFrames() const { return static_cast<int>(m_frames.size()); }
    int currentFrame() const { return m_current; }
    float fps() const { return m_fps; }
    void setFps(float fps);
    bool loop() const { return m_loop; }
    void setLoop(bool loop);
    bool playing() const { return m_playing; }
    /// True for a one-shot clip that has played to its end.
    bool complete() const;

    /// Plays from the current frame (from the start again if it had completed).
    void play();
    /// Stops; stays on the current frame.
    void pause();
    /// Stops and goes back to frame 0.
    void stop();
    /// Shows frame `index` (clamped) from its start; keeps playing or not as before.
    void gotoFrame(int index);

    /// Called when a one-shot clip ends, and at every wrap of a looping clip. The clip may
    /// be removed, disposed or have its animator changed inside the call.
    void setOnComplete(std::function<void()> callback) { m_onComplete = std::move(callback); }

    void advanceTime(float seconds) override;
    void dispose() override;

private:
    std::vector<PicturePtr> m_frames;
    float m_fps;
    bool m_loop;
    bool m_playing = true;
    int m_current = 0;
    double m_time = 0; // seconds into the whole clip
    bool m_completed = false;
    std::function<void()> m_onComplete;
};

using MovieClipPtr = std::shared_ptr<MovieClip>;

} // namespace platform
