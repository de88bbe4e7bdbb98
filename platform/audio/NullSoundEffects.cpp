/*
 * Answers for known effect names without making a sound, taking the names from a folder or from a
 * given set.
 */
#include "platform/audio/NullSoundEffects.h"

#include "platform/audio/MixerSoundEffects.h"
#include "platform/audio/SoundFolder.h"

namespace platform {

NullSoundEffects::NullSoundEffects(const std::filesystem::path& folder) {
    for (const auto& entry : listSoundFiles(folder)) {
        m_names.insert(entry.first);
    }
}

NullSoundEffects::NullSoundEffects(std::set<std::string> names) : m_names(std::move(names)) {}

bool NullSoundEffects::has(const std::string& name) const {
    return m_names.contains(name);
}

std::optional<SoundChannel> NullSoundEffects::play(const std::string& name, float) {
    if (!has(name)) {
        return std::nullopt;
    }
    const std::uint64_t serial = m_nextSerial++;
    // The serial alone makes the handle unique; the voice merely cycles, so serial 15 gives voice
    // 15 and serial 16 gives voice 0.
    return SoundChannel{static_cast<int>(serial % MixerSoundEffects::kVoices), serial};
}

} // namespace platform
