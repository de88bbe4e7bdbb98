/*
 * Every fixed-width read goes through `readBigEndian`, which checks the bounds, builds the value
 * and moves the position; the signed and float reads only reinterpret its bits. Once a read has
 * failed, later ones yield 0 too.
 */
#include "network/codec/PacketReader.h"

#include "network/codec/NetText.h"

#include <bit>
#include <string_view>

std::uint32_t PacketReader::readBigEndian(std::size_t bytes) {
    if (m_failed || remaining() < bytes) {
        m_failed = true;
        // Jumping to the end makes `remaining` 0, so a caller that sizes its work by it finds
        // nothing left.
        m_at = m_body.size();
        return 0;
    }
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < bytes; ++i) {
        // Bytes 01 02 give (1 << 8) | 2 = 258.
        value = (value << 8) | m_body[m_at + i];
    }
    m_at += bytes;
    return value;
}

std::uint8_t PacketReader::readUnsignedByte() {
    return static_cast<std::uint8_t>(readBigEndian(1));
}

std::int8_t PacketReader::readByte() {
    return static_cast<std::int8_t>(readUnsignedByte());
}

std::uint16_t PacketReader::readUnsignedShort() {
    return static_cast<std::uint16_t>(readBigEndian(2));
}

std::int16_t PacketReader::readShort() {
    return static_cast<std::int16_t>(readUnsignedShort());
}

std::uint32_t PacketReader::readUnsignedInt() {
    return readBigEndian(4);
}

std::int32_t PacketReader::readInt() {
    return static_cast<std::int32_t>(readUnsignedInt());
}

float PacketReader::readFloat() {
    return std::bit_cast<float>(readUnsignedInt());
}

std::string PacketReader::readText(std::size_t limit) {
    const std::size_t count = readUnsignedShort();
    if (m_failed || remaining() < count) {
        m_failed = true;
        m_at = m_body.size();
        return {};
    }
    const std::string_view raw(reinterpret_cast<const char*>(m_body.data() + m_at), count);
    // Moves by the full count, not the cleaned length, so the next field is found even after a
    // cut: 100 bytes read with limit 64 still advance 100.
    m_at += count;
    bool changed = false;
    std::string text = NetText::Clean(raw, limit, changed);
    if (changed) {
        note("a text of " + std::to_string(count) + " bytes was repaired or cut to " +
             std::to_string(text.size()));
    }
    return text;
}
