#include "network/NetSendBuffer.h"

#include "network/PacketWriter.h"

void NetSendBuffer::Append(const PacketWriter& packet) {
    const std::vector<std::uint8_t> bytes = packet.bytes();
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
}
