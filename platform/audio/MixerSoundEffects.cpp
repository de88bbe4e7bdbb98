/*
 * Plays sound effects through SDL_mixer and ties each started sound to a serial number. open()
 * brings up the audio subsystem, then the device, then the chunks, and the destructor takes them
 * down in reverse. play() records a fresh serial for the voice it was given, and the calls that
 * take a handle first ask owns() whether that serial is still the recorded one.
 */
#include "platform/audio/MixerSoundEffects.h"

#include "platform/audio/SoundFolder.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {

int mixerVolume(float volume) {
    if (!std::isfinite(volume)) {
        // A NaN would pass through the clamp and has no meaningful integer value, so anything not
        // finite plays at full volume.
        return MIX_MAX_VOLUME;
    }
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace

void MixerSoundEffects::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

std::unique_ptr<MixerSoundEffects> MixerSoundEffects::open(const std::filesystem::path& folder) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        SDL_Log("sound: no audio: %s", SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_Log("sound: cannot open the audio device: %s", Mix_GetError());
        // Balances the successful init above, since no object exists yet whose destructor would do
        // it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kVoices);
    std::unique_ptr<MixerSoundEffects> effects(new MixerSoundEffects());
    for (const auto& [name, path] : listSoundFiles(folder)) {
        // A file that fails to load is logged and left out, so has() is false for its name.
        if (Mix_Chunk* chunk = Mix_LoadWAV(path.c_str())) {
            effects->m_chunks.emplace(name, chunk);
        } else {
            SDL_Log("sound: cannot load %s: %s", path.c_str(), Mix_GetError());
        }
    }
    SDL_Log("sound: %zu effects from %s", effects->m_chunks.size(), folder.c_str());
    return effects;
}

MixerSoundEffects::~MixerSoundEffects() {
    Mix_HaltChannel(-1);
    // Members are destroyed only after this body, so without the explicit clear the chunks would
    // be freed after the mixer had closed.
    m_chunks.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerSoundEffects::has(const std::string& name) const {
    return m_chunks.contains(name);
}

std::optional<SoundChannel> MixerSoundEffects::play(const std::string& name, float volume) {
    const auto it = m_chunks.find(name);
    if (it == m_chunks.end()) {
        return std::nullopt;
    }
    const int voice = Mix_PlayChannel(-1, it->second.get(), 0);
    if (voice < 0 || voice >= kVoices) {
        return std::nullopt;
    }
    // The mixer picks the voice, so the volume can only be set after the start; this also replaces
    // whatever volume the voice's previous sound left behind.
    Mix_Volume(voice, mixerVolume(volume));
    const SoundChannel channel{voice, m_nextSerial++};
    m_voiceSerials[static_cast<std::size_t>(voice)] = channel.serial;
    return channel;
}

bool MixerSoundEffects::owns(SoundChannel channel) const {
    // If voice 3 was given serial 7 and later serial 20, the handle {3, 7} no longer matches. A
    // sound that has ended still matches until its voice is reused, which is why isPlaying() also
    // asks the mixer.
    return channel.voice >= 0 && channel.voice < kVoices &&
           m_voiceSerials[static_cast<std::size_t>(channel.voice)] == channel.serial;
}

void MixerSoundEffects::setVolume(SoundChannel channel, float volume) {
    if (owns(channel)) {
        Mix_Volume(channel.voice, mixerVolume(volume));
    }
}

void MixerSoundEffects::stop(SoundChannel channel) {
    if (owns(channel)) {
        Mix_HaltChannel(channel.voice);
    }
}

bool MixerSoundEffects::isPlaying(SoundChannel channel) const {
    return owns(channel) && Mix_Playing(channel.voice) != 0;
}

} // namespace platform
