/*
 * Serialises mono samples into a complete WAV image in memory, a 44-byte header followed by 16-bit
 * data, then hands it to the file layer in one call.
 */
#include "sound/WavWriter.h"

#include "output/FileOutput.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace content {
namespace {

void put16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

void put32(std::string& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

} // namespace

void writeWav(const std::filesystem::path& path, const synth::Samples& samples) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the data.
    put32(out, 36 + dataBytes);
    out += "WAVE";
    out += "fmt ";
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, synth::RATE);
    put32(out, synth::RATE * 2);
    put16(out, 2);
    put16(out, 16);
    out += "data";
    put32(out, dataBytes);
    for (double v : samples) {
        // Clamping comes before scaling, so 1.5 becomes 32767 and -1.5 becomes -32767.
        const auto s = static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767));
        put16(out, static_cast<std::uint16_t>(s));
    }
    files::writeText(path, out);
}

} // namespace content
