#pragma once

#include "platform/audio/SoundEffects.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace platform {

/// Sound effects played through SDL_mixer on the audio device. Only one may exist at
/// a time: it opens and closes the device.
class MixerSoundEffects : public SoundEffects {
public:
    /// Opens the audio device and loads every `<name>.wav` of `folder`. None when no
    /// audio device can be opened.
    static std::unique_ptr<MixerSoundEffects> open(const std::filesystem::path& folder);
    ~MixerSoundEffects() override;

    MixerSoundEffects(const MixerSoundEffects&) = delete;
    MixerSoundEffects& operator=(const MixerSoundEffects&) = delete;

    bool has(const std::string& name) const override;
    std::optional<SoundChannel> play(const std::string& name, float volume = 1.0f) override;
    void setVolume(SoundChannel channel, float volume) override;
    void stop(SoundChannel channel) override;

    /// True while the channel's sound is still sounding.
    bool isPlaying(SoundChannel channel) const;

    /// Voices mixed at once; a start while all are busy gives no channel.
    static constexpr int kVoices = 16;

private:
    MixerSoundEffects() = default;
    bool owns(SoundChannel channel) const;

    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> m_chunks;
    // The serial of the sound each voice was last given, so an old handle cannot stop
    // a newer sound on a reused voice.
    std::vector<std::uint64_t> m_voiceSerials = std::vector<std::uint64_t>(kVoices, 0);
    std::uint64_t m_nextSerial = 1;
};

} // namespace platform
