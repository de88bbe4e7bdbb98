#pragma once

#include "platform/audio/SoundEffects.h"

#include <filesystem>
#include <set>
#include <string>

namespace platform {

/// Sound effects with no audio device (headless runs, machines without sound): it knows
/// the same names as the folder holds and hands out channels as the device would, but
/// nothing is heard, so the game runs exactly as with sound.
class NullSoundEffects : public SoundEffects {
public:
    /// Knows every `<name>.wav` of `folder`.
    explicit NullSoundEffects(const std::filesystem::path& folder);
    /// Knows exactly these names.
    explicit NullSoundEffects(std::set<std::string> names);

    bool has(const std::string& name) const override;
    std::optional<SoundChannel> play(const std::string& name, float volume = 1.0f) override;
    void setVolume(SoundChannel, float) override {}
    void stop(SoundChannel) override {}

private:
    std::set<std::string> m_names;
    std::uint64_t m_nextSerial = 1;
};

} // namespace platform
