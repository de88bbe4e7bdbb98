/*
 * Tries the mixer back-end when asked to and falls back to the silent one, so the caller gets an
 * object either way.
 */
#include "platform/audio/OpenSoundEffects.h"

#include "platform/audio/MixerSoundEffects.h"
#include "platform/audio/NullSoundEffects.h"

#include <SDL_log.h>

namespace platform {

std::unique_ptr<SoundEffects> openSoundEffects(const std::filesystem::path& folder,
                                               bool useDevice) {
    if (useDevice) {
        if (auto mixer = MixerSoundEffects::open(folder)) {
            return mixer;
        }
    }
    // Reached when no device was wanted as well as when opening failed.
    SDL_Log("sound: silent (no audio device)");
    return std::make_unique<NullSoundEffects>(folder);
}

} // namespace platform
