#pragma once

// What a JPEG file says about itself: its size and the quality its encoder was given, read
// from the frame header and the luminance quantisation table.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace jpegfacts {

struct Facts {
    int width = 0;
    int height = 0;
    /// The quality 1..100 whose standard scaled luminance table the file holds; 0 if none.
    int quality = 0;
};

/// The standard luminance table scaled for `quality` as the common encoder scales it.
inline std::vector<int> scaledLuminanceTable(int quality) {
    static constexpr std::array<int, 64> base = {
        16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
        14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
        18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
        49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
    const int scale = quality < 50 ? 5000 / quality : 200 - quality * 2;
    std::vector<int> table;
    for (const int b : base) {
        table.push_back(std::clamp((b * scale + 50) / 100, 1, 255));
    }
    return table;
}

/// Reads the markers up to the first scan. Values stay 0 when the bytes are not a JPEG.
inline Facts read(const std::string& bytes) {
    Facts facts;
    const auto at = [&](std::size_t i) { return static_cast<std::uint8_t>(bytes[i]); };
    if (bytes.size() < 4 || at(0) != 0xFF || at(1) != 0xD8) {
        return facts;
    }
    std::vector<int> luminance;
    std::size_t i = 2;
    while (i + 4 <= bytes.size() && at(i) == 0xFF) {
        const int marker = at(i + 1);
        const std::size_t length = static_cast<std::size_t>(at(i + 2) << 8 | at(i + 3));
        const std::size_t body = i + 4;
        if (length < 2 || body + length - 2 > bytes.size() || marker == 0xDA) {
            break;
        }
        if (marker == 0xDB) {
            // 8-bit tables: an id byte and 64 values each.
            for (std::size_t t = body; t + 65 <= body + length - 2; t += 65) {
                if ((at(t) & 0x0F) == 0 && (at(t) >> 4) == 0) {
                    luminance.clear();
                    for (std::size_t k = 1; k <= 64; ++k) {
                        luminance.push_back(at(t + k));
                    }
                }
            }
        } else if (marker == 0xC0 || marker == 0xC1 || marker == 0xC2) {
            facts.height = at(body + 1) << 8 | at(body + 2);
            facts.width = at(body + 3) << 8 | at(body + 4);
        }
        i = body + length - 2;
    }
    if (luminance.size() == 64) {
        // The file keeps the table in zig-zag order: compare as sorted values.
        std::sort(luminance.begin(), luminance.end());
        for (int q = 1; q <= 100; ++q) {
            std::vector<int> want = scaledLuminanceTable(q);
            std::sort(want.begin(), want.end());
            if (want == luminance) {
                facts.quality = q;
                break;
            }
        }
    }
    return facts;
}

} // namespace jpegfacts
