/*
 * Keeps the playback state of one animation at a time and computes poses from it. Time moves in
 * advance(), which also collects the events passed; evaluate() and slotState() only read that
 * time. play() changes state and leaves posing to the next update, while the goto methods ask the
 * owner to pose at once. The current animation is a pointer into the shared skeleton data, which
 * m_data keeps alive.
 */
#include "platform/skeleton/ArmatureAnimation.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
/// Bounds the work of one advance when a tiny looping animation meets a long frame; beyond it
/// the remaining whole passes are skipped without raising their marks.
constexpr int maxPassesPerAdvance = 100;
} // namespace

// The pose starts as the setup pose, so a first animation with a fade has something to fade from.
ArmatureAnimation::ArmatureAnimation(std::shared_ptr<const SkeletonData> data,
                                     std::function<void()> poseChanged)
    : m_data(std::move(data)), m_poseChanged(std::move(poseChanged)) {
    m_pose.reserve(m_data->bones.size());
    for (const auto& bone : m_data->bones) {
        m_pose.push_back(bone.setup);
    }
}

bool ArmatureAnimation::hasAnimation(const std::string& name) const {
    return m_data->findAnimation(name) != nullptr;
}

std::string ArmatureAnimation::currentAnimationName() const {
    return m_current != nullptr ? m_current->name : std::string();
}

double ArmatureAnimation::currentPlayLength() const {
    return m_current != nullptr && m_speed > 0 ? m_current->duration / m_speed : 0;
}

// m_atStart makes the first advance include marks at exactly time 0, which the open lower bound in
// collectEvents() would otherwise skip.
void ArmatureAnimation::start(const AnimationData& animation) {
    m_current = &animation;
    m_time = 0;
    m_playing = true;
    m_complete = false;
    m_atStart = true;
}

bool ArmatureAnimation::play(const std::string& name, double fadeInSeconds, double durationSeconds,
                             std::optional<bool> loop) {
    const AnimationData* animation = m_data->findAnimation(name);
    if (animation == nullptr) {
        return false;
    }
    // A negative or non-finite fade selects the animation's own; an explicit 0 switches without a
    // fade.
    const double fade =
        fadeInSeconds >= 0 && std::isfinite(fadeInSeconds) ? fadeInSeconds : animation->fadeIn;
    if (fade > 0) {
        // This is the last evaluated pose, including any fade still running, so interrupting a
        // fade continues from what was shown instead of jumping.
        m_fadeFrom = m_pose;
        m_fadeTotal = fade;
        m_fadeElapsed = 0;
    } else {
        m_fadeTotal = 0;
    }
    start(*animation);
    // An animation of length 2 asked to last 0.5 seconds runs at speed 4, and currentPlayLength()
    // then returns 0.5 again. Without a usable duration the speed is 1.
    m_speed = durationSeconds > 0 && std::isfinite(durationSeconds)
                  ? animation->duration / durationSeconds
                  : 1;
    m_loop = loop.value_or(animation->loop);
    return true;
}

bool ArmatureAnimation::playDefault() {
    return !m_data->defaultAnimation.empty() && play(m_data->defaultAnimation);
}

bool ArmatureAnimation::gotoAndStopByProgress(const std::string& name, double fraction) {
    const AnimationData* animation = m_data->findAnimation(name);
    if (animation == nullptr) {
        return false;
    }
    // Non-finite input is caught first because clamp would let NaN through. A fraction of 0.5 in
    // an animation of length 2 stops at time 1.
    const double clamped = std::isfinite(fraction) ? std::clamp(fraction, 0.0, 1.0) : 0.0;
    return gotoAndStopByTime(name, clamped * animation->duration);
}

bool ArmatureAnimation::gotoAndStopByTime(const std::string& name, double seconds) {
    const AnimationData* animation = m_data->findAnimation(name);
    if (animation == nullptr) {
        return false;
    }
    m_current = animation;
    m_time = std::isfinite(seconds) ? std::clamp(seconds, 0.0, animation->duration) : 0.0;
    m_playing = false;
    m_complete = false;
    m_atStart = false;
    // Drops a running fade so that the requested frame is shown exactly, not mixed with the
    // earlier pose.
    m_fadeTotal = 0;
    if (m_poseChanged) {
        m_poseChanged();
    }
    return true;
}

void ArmatureAnimation::stop() {
    m_playing = false;
}

// The range excludes its start and includes its end, so a mark on the border of two advances is
// raised once: a mark at 1 is raised by 0.5 to 1, not by 1 to 1.5.
void ArmatureAnimation::collectEvents(double from, double to, bool includeFrom,
                                      std::vector<SkeletonEvent>& raised) const {
    for (const auto& event : m_current->events) {
        const bool afterFrom = includeFrom ? event.t >= from : event.t > from;
        if (afterFrom && event.t <= to) {
            raised.push_back({SkeletonEvent::Type::Frame, event.name, m_current->name, nullptr});
        }
    }
}

void ArmatureAnimation::advance(double dt, std::vector<SkeletonEvent>& raised) {
    // The negated comparison also catches NaN. A zero step still goes on, so marks at time 0 can
    // be raised by it.
    if (!(dt > 0) || !std::isfinite(dt)) {
        dt = 0;
    }
    // Fades count unscaled seconds, regardless of playback speed, and go on after the animation
    // has stopped. A total of 0 means no fade.
    if (m_fadeTotal > 0) {
        m_fadeElapsed += dt;
        if (m_fadeElapsed >= m_fadeTotal) {
            m_fadeTotal = 0;
        }
    }
    if (!isPlaying()) {
        return;
    }
    const double duration = m_current->duration;
    double remaining = dt * m_speed;
    if (!m_loop) {
        // Time is capped at the duration, so a finished animation holds its last pose. Its
        // completion event follows the marks reached in the same step.
        const double end = std::min(m_time + remaining, duration);
        collectEvents(m_time, end, m_atStart, raised);
        m_time = end;
        m_atStart = false;
        if (end >= duration) {
            m_playing = false;
            m_complete = true;
            raised.push_back({SkeletonEvent::Type::Complete, {}, m_current->name, nullptr});
        }
        return;
    }
    // Each pass to the end raises the marks it passes; a wrap starts the next pass at 0, whose
    // marks at time 0 are then ahead again.
    double t = m_time;
    bool includeFrom = m_atStart;
    for (int pass = 1;; ++pass) {
        // With duration 1, t = 0.75 and 0.5 remaining, the first pass covers 0.75 to 1, the second
        // 0 to 0.25. Landing exactly on the end wraps to 0 and raises the marks there.
        if (t + remaining < duration) {
            collectEvents(t, t + remaining, includeFrom, raised);
            m_time = t + remaining;
            break;
        }
        collectEvents(t, duration, includeFrom, raised);
        // Rounding could leave a tiny negative rest, which would put the time before 0.
        remaining = std::max(0.0, remaining - (duration - t));
        t = 0;
        includeFrom = true;
        if (pass >= maxPassesPerAdvance) {
            // Keeps the position within the loop although whole passes are dropped: 3.25 left with
            // duration 1 lands on 0.25.
            m_time = std::fmod(remaining, duration);
            break;
        }
    }
    m_atStart = false;
}

// Overwrites and returns m_pose, the same vector play() copies for a fade, so the caller's
// reference changes with the next call. A fade 0.1 seconds into 0.4 has weight 0.25, a quarter of
// the way to the new pose.
const std::vector<BonePose>& ArmatureAnimation::evaluate() {
    const double weight = m_fadeTotal > 0 ? m_fadeElapsed / m_fadeTotal : 1;
    for (std::size_t i = 0; i < m_data->bones.size(); ++i) {
        const BonePose& setup = m_data->bones[i].setup;
        const BonePose target =
            m_current != nullptr ? m_current->boneOffsetAt(i, m_time).appliedTo(setup) : setup;
        m_pose[i] = weight < 1 && i < m_fadeFrom.size()
                        ? BonePose::lerp(m_fadeFrom[i], target, weight)
                        : target;
    }
    return m_pose;
}

// Slots take no part in fades: visibility and alpha switch to the new animation's key at once.
// Without a key, SlotState's own defaults stand.
ArmatureAnimation::SlotState ArmatureAnimation::slotState(std::size_t slot) const {
    SlotState state;
    if (m_current != nullptr) {
        if (const SlotKey* key = m_current->slotKeyAt(slot, m_time)) {
            state.visible = key->visible;
            state.alpha = key->alpha;
        }
    }
    return state;
}

} // namespace platform
