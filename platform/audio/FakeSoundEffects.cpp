/*
 * Imitates a sound player by bookkeeping alone. Starting a sound issues a channel with a fresh
 * serial, and the set of live serials decides which volumes can change and what isPlaying answers.
 * No sound ends by itself; it stays live until stop or clear.
 */
#include "platform/audio/FakeSoundEffects.h"

namespace platform {

bool FakeSoundEffects::has(const std::string& name) const {
    return !m_names || m_names->contains(name);
}

std::optional<SoundChannel> FakeSoundEffects::play(const std::string& name, float volume) {
    if (!has(name) || !m_voicesFree) {
        return std::nullopt;
    }
    const std::uint64_t serial = m_nextSerial++;
    // Serials 1 and 17 both give 1 here, but the serial still tells the two channels apart.
    const SoundChannel channel{static_cast<int>(serial % 16), serial};
    m_played.push_back({name, volume, channel});
    m_playing.insert(serial);
    return channel;
}

void FakeSoundEffects::setVolume(SoundChannel channel, float volume) {
    for (auto& played : m_played) {
        if (played.channel == channel && m_playing.contains(channel.serial)) {
            played.volume = volume;
        }
    }
}

void FakeSoundEffects::stop(SoundChannel channel) {
    m_stopped.push_back(channel);
    m_playing.erase(channel.serial);
}

std::vector<std::string> FakeSoundEffects::playedNames() const {
    std::vector<std::string> names;
    for (const auto& played : m_played) {
        names.push_back(played.name);
    }
    return names;
}

bool FakeSoundEffects::isPlaying(SoundChannel channel) const {
    return m_playing.contains(channel.serial);
}

// The serial counter is kept, so a channel from before the clear never matches a later sound.
void FakeSoundEffects::clear() {
    m_played.clear();
    m_stopped.clear();
    m_playing.clear();
}

} // namespace platform
