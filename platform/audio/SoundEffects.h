#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

/// A started sound, as handed back by `SoundEffects::play`. It stays valid after the
/// sound ends: stopping or changing the volume of a sound that has ended, or whose
/// voice is now playing another sound, does nothing.
struct SoundChannel {
    int voice = -1;
    std::uint64_t serial = 0;

    friend bool operator==(const SoundChannel&, const SoundChannel&) = default;
};

/// Short sound effects known by name. Every back-end answers the same way: a known
/// name starts and gives a channel, an unknown name gives none.
class SoundEffects {
public:
    virtual ~SoundEffects() = default;

    /// True when an effect of that name was loaded.
    virtual bool has(const std::string& name) const = 0;
    /// Starts the effect once from its beginning at `volume` (0 to 1). None when the
    /// name is unknown or every voice is busy.
    virtual std::optional<SoundChannel> play(const std::string& name, float volume = 1.0f) = 0;
    /// Changes the volume (0 to 1) of a sound that is still playing.
    virtual void setVolume(SoundChannel channel, float volume) = 0;
    /// Stops a sound that is still playing.
    virtual void stop(SoundChannel channel) = 0;
};

} // namespace platform
