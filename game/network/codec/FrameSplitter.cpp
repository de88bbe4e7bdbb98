/*
 * Collects stream bytes in one buffer and cuts packets from it without copying their bodies:
 * `next` moves a read position past each complete packet, and `append` erases what lies behind
 * that position.
 */
#include "network/codec/FrameSplitter.h"

namespace {

// High byte first: FF FE gives 0xFFFE, which is -2 when signed.
std::int16_t signed16(const std::uint8_t* at) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>((at[0] << 8) | at[1]));
}

} // namespace

void FrameSplitter::append(std::span<const std::uint8_t> bytes) {
    // What was handed out is dropped first, so the buffer only holds what still waits.
    m_bytes.erase(m_bytes.begin(), m_bytes.begin() + static_cast<std::ptrdiff_t>(m_at));
    m_at = 0;
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
}

FrameSplitter::Status FrameSplitter::next(Frame& frame) {
    if (waiting() < 4) {
        return Status::NeedMore;
    }
    const std::uint8_t* header = m_bytes.data() + m_at;
    const std::int16_t length = signed16(header + 2);
    // The position stays put, so every later call answers the same until `clear`.
    if (length < 0) {
        return Status::NegativeLength;
    }
    const auto bodyLength = static_cast<std::size_t>(length);
    // A declared body of 10 needs 14 waiting bytes; until then nothing is consumed and the header
    // is read again next time.
    if (waiting() - 4 < bodyLength) {
        return Status::NeedMore;
    }
    frame.type = signed16(header);
    frame.body = std::span<const std::uint8_t>(header + 4, bodyLength);
    m_at += 4 + bodyLength;
    return Status::Frame;
}

void FrameSplitter::clear() {
    m_bytes.clear();
    m_at = 0;
}
