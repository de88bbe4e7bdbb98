#pragma once

#include "platform/skeleton/BonePose.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonEvent.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// The animation controller of one skeleton: one animation at a time, cross-faded from the
/// pose it replaces, played (looping or once) or held still.
class ArmatureAnimation {
public:
    /// A slot's look at the current time.
    struct SlotState {
        bool visible = true;
        double alpha = 1;
    };

    /// `poseChanged` is called after a hold moves the pose, so the skeleton shows it at once.
    ArmatureAnimation(std::shared_ptr<const SkeletonData> data, std::function<void()> poseChanged);

    /// Plays `name` from its start. A negative fade-in means the animation's own; a positive
    /// duration plays it over that many seconds (speed = its length ÷ duration), otherwise at
    /// its own speed; `loop` overrides the data's looping. False (and no change) for an unknown
    /// name.
    bool play(const std::string& name, double fadeInSeconds = -1, double durationSeconds = -1,
              std::optional<bool> loop = std::nullopt);
    /// Plays the skeleton's default animation; false when it has none.
    bool playDefault();
    /// Holds `name` still at `fraction` (clamped to 0..1) of its length; no fade, no events.
    bool gotoAndStopByProgress(const std::string& name, double fraction);
    /// Holds `name` still at `seconds` (clamped to its length); no fade, no events.
    bool gotoAndStopByTime(const std::string& name, double seconds);
    /// Holds the current animation where it is.
    void stop();

    /// An animation is running (not held, not finished).
    bool isPlaying() const { return m_current != nullptr && m_playing; }
    /// The current played-once animation has reached its end.
    bool isComplete() const { return m_complete; }
    /// The current animation's name (empty before any).
    std::string currentAnimationName() const;
    /// The current animation's time in its own seconds.
    double currentTime() const { return m_time; }
    /// How long one pass of the current animation takes at its playing speed, in seconds
    /// (0 before any).
    double currentPlayLength() const;
    bool hasAnimation(const std::string& name) const;

    /// Moves playback by `dt` seconds and appends what it raised (frame events once each time
    /// playback passes them, completion once) to `raised`.
    void advance(double dt, std::vector<SkeletonEvent>& raised);
    /// The bones' local poses (setup pose with the animation and fade applied) at the current
    /// time; also kept as the pose a later fade starts from.
    const std::vector<BonePose>& evaluate();
    /// The slot's look at the current time.
    SlotState slotState(std::size_t slot) const;

private:
    void start(const AnimationData& animation);
    void collectEvents(double from, double to, bool includeFrom,
                       std::vector<SkeletonEvent>& raised) const;

    std::shared_ptr<const SkeletonData> m_data;
    std::function<void()> m_poseChanged;
    const AnimationData* m_current = nullptr;
    double m_time = 0;
    double m_speed = 1;
    bool m_loop = false;
    bool m_playing = false;
    bool m_complete = false;
    /// Playback has not yet moved since it started, so marks at time 0 are still ahead.
    bool m_atStart = false;
    double m_fadeTotal = 0;
    double m_fadeElapsed = 0;
    std::vector<BonePose> m_fadeFrom;
    std::vector<BonePose> m_pose;
};

} // namespace platform
