#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

/// Builds one packet of the game-server protocol: a signed 16-bit type, a signed 16-bit body
/// length that counts the body's bytes without the 4-byte header, and the body. Every value
/// is big-endian; a text is an unsigned 16-bit byte count followed by its UTF-8 bytes.
class PacketWriter {
public:
    /// The largest body the signed 16-bit length field can announce.
    static constexpr std::size_t MAX_BODY = 32767;
    /// The largest text the unsigned 16-bit count can announce.
    static constexpr std::size_t MAX_TEXT = 65535;

    /// A packet of `type` with an empty body.
    explicit PacketWriter(std::int16_t type);

    /// Each writer keeps the low bits of its value that fit the field's width.
    PacketWriter& writeByte(int value);
    PacketWriter& writeShort(int value);
    PacketWriter& writeInt(std::int32_t value);
    PacketWriter& writeUnsignedInt(std::uint32_t value);
    PacketWriter& writeFloat(float value);
    /// A text cut, at a character boundary, to the longest prefix the count can announce.
    PacketWriter& writeText(std::string_view utf8);

    /// The packet's type.
    std::int16_t type() const { return m_type; }
    /// The body written so far.
    std::size_t bodyLength() const { return m_body.size(); }
    /// The whole packet, header included; empty when the body outgrew `MAX_BODY`, so that
    /// no packet with a wrong length ever leaves.
    std::vector<std::uint8_t> bytes() const;

private:
    std::int16_t m_type;
    std::vector<std::uint8_t> m_body;
};
