#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

/// Reads the fields of one packet body, big-endian, never past its end: a read that does not
/// fit yields 0 (or an empty text) and marks the reader failed, so a body short of its fields
/// is found once, after the last read. Texts are cleaned as they are read (`NetText`), and
/// every repair is noted for the log.
class PacketReader {
public:
    explicit PacketReader(std::span<const std::uint8_t> body) : m_body(body) {}

    std::uint8_t readUnsignedByte();
    std::int8_t readByte();
    std::uint16_t readUnsignedShort();
    std::int16_t readShort();
    std::uint32_t readUnsignedInt();
    std::int32_t readInt();
    float readFloat();
    /// A text: unsigned 16-bit byte count, then the bytes, made valid UTF-8 and cut to `limit`.
    std::string readText(std::size_t limit);

    /// False once a read went past the body.
    bool ok() const { return !m_failed; }
    /// Bytes not read yet.
    std::size_t remaining() const { return m_body.size() - m_at; }
    /// Records a repair of a field (for the log).
    void note(std::string text) { m_notes.push_back(std::move(text)); }
    const std::vector<std::string>& notes() const { return m_notes; }

private:
    std::uint32_t readBigEndian(std::size_t bytes);

    std::span<const std::uint8_t> m_body;
    std::size_t m_at = 0;
    bool m_failed = false;
    std::vector<std::string> m_notes;
};
