#pragma once

#include "platform/audio/SoundEffects.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace platform {

/// Sound effects for tests: records every start, stop and volume change, and can be
/// told that every voice is busy.
class FakeSoundEffects : public SoundEffects {
public:
    struct Played {
        std::string name;
        float volume = 1.0f;
        SoundChannel channel;
    };

    /// Knows every name.
    FakeSoundEffects() = default;
    /// Knows only these names.
    explicit FakeSoundEffects(std::set<std::string> names) : m_names(std::move(names)) {}

    bool has(const std::string& name) const override;
    std::optional<SoundChannel> play(const std::string& name, float volume = 1.0f) override;
    void setVolume(SoundChannel channel, float volume) override;
    void stop(SoundChannel channel) override;

    /// While false, every start gives no channel (and is not recorded as played).
    void setVoicesFree(bool free) { m_voicesFree = free; }

    /// Every sound started, in order.
    const std::vector<Played>& played() const { return m_played; }
    /// The names started, in order.
    std::vector<std::string> playedNames() const;
    /// Every stop asked for, in order, including stops of sounds already stopped.
    const std::vector<SoundChannel>& stopped() const { return m_stopped; }
    /// True for a channel that was started and not stopped since.
    bool isPlaying(SoundChannel channel) const;
    /// Forgets everything recorded.
    void clear();

private:
    std::optional<std::set<std::string>> m_names;
    bool m_voicesFree = true;
    std::vector<Played> m_played;
    std::vector<SoundChannel> m_stopped;
    std::set<std::uint64_t> m_playing;
    std::uint64_t m_nextSerial = 1;
};

} // namespace platform
