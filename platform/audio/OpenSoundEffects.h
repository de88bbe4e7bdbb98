#pragma once

#include "platform/audio/SoundEffects.h"

#include <filesystem>
#include <memory>

namespace platform {

/// The sound effects of `folder` (every `<name>.wav`): on the audio device when
/// `useDevice` is set and a device opens, otherwise the silent back-end, which answers
/// the same.
std::unique_ptr<SoundEffects> openSoundEffects(const std::filesystem::path& folder, bool useDevice);

} // namespace platform
