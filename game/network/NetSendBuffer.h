#pragma once

#include <cstdint>
#include <vector>

class PacketWriter;

/// The one outgoing buffer of the game-server connection: every packet writer appends its
/// packet whole, in the order queued; the connection writes the buffer whole while connected
/// and empties it after each write and at every close. Tests read it to see what was queued.
class NetSendBuffer {
public:
    /// Appends the packet; a packet the writer refused (an oversized body) appends nothing.
    void Append(const PacketWriter& packet);
    /// The queued bytes, oldest first.
    const std::vector<std::uint8_t>& getMessage() const { return m_bytes; }
    std::size_t getMessageLen() const { return m_bytes.size(); }
    void ClearMessage() { m_bytes.clear(); }

private:
    std::vector<std::uint8_t> m_bytes;
};
