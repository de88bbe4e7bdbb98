#pragma once

#include <cstdint>

class PacketReader;
class PacketWriter;

/// The eight values that describe one banner, as they travel: four unsigned bytes
/// (decoration, icon, outer frame, holder) and four unsigned 32-bit colours 0xRRGGBB
/// (background, decoration, icon, outer).
struct BannerLook {
    std::uint8_t decoFrame = 0;
    std::uint8_t iconFrame = 0;
    std::uint8_t outerFrame = 0;
    std::uint8_t holderId = 0;
    std::uint32_t bgColor = 0;
    std::uint32_t bgDecoColor = 0;
    std::uint32_t iconColor = 0;
    std::uint32_t outerColor = 0;

    void write(PacketWriter& out) const;
    static BannerLook read(PacketReader& in);

    bool operator==(const BannerLook&) const = default;
};
