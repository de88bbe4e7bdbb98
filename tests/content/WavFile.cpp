/*
 * Parses a RIFF/WAVE file held in memory and measures its length and loudest sample. The reader
 * walks the chunks from byte 12 and returns at the first data chunk, which must follow a format
 * chunk. Samples are collected for 16-bit files only, so seconds() and peak() give 0 for other
 * depths.
 */
#include "content/WavFile.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace content_test {
namespace {

std::uint32_t le32(const unsigned char* p) {
    // The top byte is widened to unsigned first, since shifting a value of 128 or more by 24 would
    // not fit in an int.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t le16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

} // namespace

double WavFile::seconds() const {
    if (rate <= 0 || channels <= 0) {
        return 0;
    }
    // Samples are interleaved: 88200 of them in 2 channels at 44100 are 1 second.
    return static_cast<double>(samples.size()) / channels / rate;
}

int WavFile::peak() const {
    int p = 0;
    for (std::int16_t s : samples) {
        // Widened to int so that -32768 gives 32768.
        p = std::max(p, std::abs(static_cast<int>(s)));
    }
    return p;
}

std::optional<WavFile> WavFile::read(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open";
        return std::nullopt;
    }
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                           std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        error = "not a RIFF/WAVE file";
        return std::nullopt;
    }
    WavFile wav;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = le32(&bytes[at + 4]);
        const std::size_t body = at + 8;
        // Comparing with the bytes left avoids adding an untested size to an offset; the loop
        // condition keeps the subtraction from wrapping.
        if (size > bytes.size() - body) {
            error = "a chunk runs past the end of the file";
            return std::nullopt;
        }
        if (std::memcmp(&bytes[at], "fmt ", 4) == 0 && size >= 16) {
            wav.format = le16(&bytes[body]);
            wav.channels = le16(&bytes[body + 2]);
            wav.rate = static_cast<int>(le32(&bytes[body + 4]));
            wav.bits = le16(&bytes[body + 14]);
            haveFormat = true;
        } else if (std::memcmp(&bytes[at], "data", 4) == 0) {
            if (!haveFormat) {
                error = "data before format";
                return std::nullopt;
            }
            if (wav.bits == 16) {
                // An odd last byte is dropped, as it makes no whole sample.
                for (std::size_t i = 0; i + 1 < size; i += 2) {
                    wav.samples.push_back(static_cast<std::int16_t>(le16(&bytes[body + i])));
                }
            }
            return wav;
        }
        // Chunks are padded to even length: a body at 20 with size 5 puts the next header at 26.
        at = body + size + (size & 1);
    }
    error = "no data chunk";
    return std::nullopt;
}

} // namespace content_test
