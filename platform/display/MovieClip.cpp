/*
 * Plays a list of pictures by keeping a clock in seconds and deriving the current frame from it.
 * Each jump or step sets the clock and frame together and hands the frame's picture to the Image
 * base, which does the showing. Completion is a separate flag, cleared by gotoFrame().
 */
#include "platform/display/MovieClip.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// Absorbs the rounding of many small frame steps so that 60 steps of 1/60 s are one second.
constexpr double kTimeSlack = 1e-6;

float validFps(float fps) {
    return std::isfinite(fps) && fps > 0 ? fps : 1.0f;
}
} // namespace

// The Image base is initialised before m_frames, so it reads the first picture before the vector
// is moved away.
MovieClip::MovieClip(std::vector<PicturePtr> frames, float fps, bool loop)
    : Image(frames.empty() ? nullptr : frames.front()), m_frames(std::move(frames)),
      m_fps(validFps(fps)), m_loop(loop) {}

void MovieClip::setFps(float fps) {
    m_fps = validFps(fps);
    m_time = m_current / static_cast<double>(m_fps);
}

void MovieClip::setLoop(bool loop) {
    m_loop = loop;
}

bool MovieClip::complete() const {
    return !m_loop && m_completed;
}

void MovieClip::play() {
    if (complete()) {
        gotoFrame(0);
    }
    m_playing = true;
}

void MovieClip::pause() {
    m_playing = false;
}

void MovieClip::stop() {
    m_playing = false;
    gotoFrame(0);
}

void MovieClip::gotoFrame(int index) {
    if (m_frames.empty()) {
        return;
    }
    m_current = std::clamp(index, 0, numFrames() - 1);
    m_time = m_current / static_cast<double>(m_fps);
    m_completed = false;
    setPicture(m_frames[static_cast<std::size_t>(m_current)]);
}

void MovieClip::advanceTime(float seconds) {
    if (!m_playing || disposed() || m_frames.empty() || !std::isfinite(seconds) || seconds <= 0) {
        return;
    }
    const double total = numFrames() / static_cast<double>(m_fps);
    m_time += seconds;
    bool reachedEnd = false;
    if (m_time + kTimeSlack >= total) {
        if (m_loop) {
            // The remainder carries over into the next round: with 4 frames at 2 fps the total is
            // 2 s, and 2.75 s becomes 0.75 s, frame 1. A step spanning several rounds still
            // reports once.
            m_time = std::fmod(m_time + kTimeSlack, total);
            reachedEnd = true;
        } else {
            m_time = total;
            m_playing = false;
            reachedEnd = !m_completed;
            m_completed = true;
        }
    }
    // A finished one-shot clip has its clock at `total`, which would compute to one past the last
    // frame.
    const int frame = m_loop || !m_completed
                          ? static_cast<int>(std::floor(m_time * m_fps + kTimeSlack))
                          : numFrames() - 1;
    m_current = std::clamp(frame, 0, numFrames() - 1);
    setPicture(m_frames[static_cast<std::size_t>(m_current)]);
    // Runs last, when clock, frame and flags are settled, so the callback can call play() or
    // gotoFrame() without being overwritten.
    if (reachedEnd && m_onComplete) {
        // The callback may dispose this clip or replace itself: keep both alive.
        const auto self = weak_from_this().lock();
        const auto callback = m_onComplete;
        callback();
    }
}

void MovieClip::dispose() {
    m_playing = false;
    // Releases whatever the callback captured; a call in progress runs on its own copy.
    m_onComplete = nullptr;
    Image::dispose();
}

} // namespace platform
