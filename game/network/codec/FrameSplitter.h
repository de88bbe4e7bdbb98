#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

/// One packet cut from the stream: its type and its body as the header declared it.
struct Frame {
    std::int16_t type = 0;
    /// Points into the splitter's buffer; valid until its next `append` or `clear`.
    std::span<const std::uint8_t> body;
};

/// Cuts a byte stream into packets: a signed 16-bit type, a signed 16-bit body length that
/// does not count the 4-byte header, then the body. A complete packet always moves the stream
/// on by 4 plus its declared length, whatever its body holds, so one bad packet never shifts
/// the ones behind it.
class FrameSplitter {
public:
    enum class Status {
        Frame,          ///< `next` filled in a complete packet
        NeedMore,       ///< the header or the body has not fully arrived
        NegativeLength, ///< the header declares a negative length: the stream is lost
    };

    /// Adds bytes that arrived.
    void append(std::span<const std::uint8_t> bytes);
    /// The next complete packet, if there is one.
    Status next(Frame& frame);
    /// Bytes that arrived and are not yet part of a packet handed out.
    std::size_t waiting() const { return m_bytes.size() - m_at; }
    void clear();

private:
    std::vector<std::uint8_t> m_bytes;
    std::size_t m_at = 0;
};
