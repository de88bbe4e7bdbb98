#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace content_test {

/// A PCM WAV file as read back for checking.
struct WavFile {
    int format = 0; // 1 = PCM
    int channels = 0;
    int rate = 0;
    int bits = 0;
    std::vector<std::int16_t> samples; // interleaved, 16-bit files only

    double seconds() const;
    /// The largest sample magnitude.
    int peak() const;

    /// Reads a RIFF/WAVE file; on failure `error` says why.
    static std::optional<WavFile> read(const std::string& path, std::string& error);
};

} // namespace content_test
