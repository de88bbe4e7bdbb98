#pragma once

#include "sound/Synth.h"

#include <filesystem>

namespace content {

/// Writes mono samples as a 16-bit PCM WAV file at the synthesiser's rate; samples are clamped
/// to -1..1 first, so nothing wraps round.
void writeWav(const std::filesystem::path& path, const synth::Samples& samples);

} // namespace content
