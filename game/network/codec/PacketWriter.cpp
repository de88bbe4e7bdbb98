/*
 * Appends fields to a body as big-endian bytes and puts the header in front only when `bytes` is
 * called, since the length is not known before. The writers return the writer itself, so calls
 * chain in wire order.
 */
#include "network/codec/PacketWriter.h"

#include "network/codec/NetText.h"

#include <bit>
#include <cstring>

namespace {

void putBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    // Highest byte first: 258 in two bytes gives 1 at shift 8 and 2 at shift 0.
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>((value >> shift) & 0xFFu));
    }
}

} // namespace

PacketWriter::PacketWriter(std::int16_t type) : m_type(type) {}

PacketWriter& PacketWriter::writeByte(int value) {
    // A negative value keeps its two's complement low bits, so -1 goes out as FF.
    putBigEndian(m_body, static_cast<std::uint32_t>(value), 1);
    return *this;
}

PacketWriter& PacketWriter::writeShort(int value) {
    putBigEndian(m_body, static_cast<std::uint32_t>(value), 2);
    return *this;
}

PacketWriter& PacketWriter::writeInt(std::int32_t value) {
    putBigEndian(m_body, static_cast<std::uint32_t>(value), 4);
    return *this;
}

PacketWriter& PacketWriter::writeUnsignedInt(std::uint32_t value) {
    putBigEndian(m_body, value, 4);
    return *this;
}

PacketWriter& PacketWriter::writeFloat(float value) {
    putBigEndian(m_body, std::bit_cast<std::uint32_t>(value), 4);
    return *this;
}

PacketWriter& PacketWriter::writeText(std::string_view utf8) {
    // The count can announce more than a body may hold, so a text of 40000 bytes passes here uncut
    // and `bytes` then returns nothing.
    const std::size_t length = NetText::PrefixAtCharacter(utf8, MAX_TEXT);
    putBigEndian(m_body, static_cast<std::uint32_t>(length), 2);
    m_body.insert(m_body.end(), utf8.begin(), utf8.begin() + static_cast<std::ptrdiff_t>(length));
    return *this;
}

std::vector<std::uint8_t> PacketWriter::bytes() const {
    std::vector<std::uint8_t> packet;
    // A length of 32768 would read back as negative, which the splitter answers with
    // `NegativeLength`. Callers have to check for an empty result.
    if (m_body.size() > MAX_BODY) {
        return packet;
    }
    packet.reserve(4 + m_body.size());
    putBigEndian(packet, static_cast<std::uint16_t>(m_type), 2);
    putBigEndian(packet, static_cast<std::uint32_t>(m_body.size()), 2);
    packet.insert(packet.end(), m_body.begin(), m_body.end());
    return packet;
}
