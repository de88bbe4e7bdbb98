#pragma once

// A bare client of the game server for its tests: a loopback socket that writes packets or
// any bytes and decodes the replies with the shared codec.

#include "../network/RecordingHandlers.h"

#include "network/codec/FrameSplitter.h"
#include "network/codec/PacketWriter.h"

#include <cstdint>
#include <vector>

class RawClient {
public:
    /// Connects to 127.0.0.1:port (the server's accept happens at its next step).
    explicit RawClient(std::uint16_t port);
    ~RawClient();
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    void Send(const PacketWriter& packet) { SendBytes(packet.bytes()); }
    /// Writes what the socket takes now: the number of bytes written.
    std::size_t SendBytes(const std::vector<std::uint8_t>& bytes);
    /// Shuts the writing side: the server reads the end of the stream.
    void ShutdownWrite();
    /// Reads what arrived and decodes whole packets into `replies`.
    void Poll();
    /// The server closed the connection.
    bool Closed() const { return m_closed; }

    RecordingReplyHandler replies;

private:
    int m_fd = -1;
    bool m_closed = false;
    FrameSplitter m_in;
};
