#pragma once

#include <cstdint>
#include <span>
#include <vector>

/// What the socket loop hands each connection's bytes to: the game server's core, or the
/// replay of a script.
class ConnectionHandler {
public:
    using ConnectionId = std::uint64_t;

    virtual ~ConnectionHandler() = default;

    /// A new connection.
    virtual ConnectionId Open() = 0;
    /// Bytes that arrived; false when the connection must close now.
    virtual bool Receive(ConnectionId id, std::span<const std::uint8_t> bytes) = 0;
    /// The bytes to send; the loop takes what it sends.
    virtual std::vector<std::uint8_t>& Output(ConnectionId id) = 0;
    /// Forgets the connection.
    virtual void Close(ConnectionId id) = 0;
    /// Connections to close at once.
    virtual std::vector<ConnectionId> TakeEvicted() = 0;
    /// True when the connection is to close once its output is written.
    virtual bool ClosesWhenFlushed(ConnectionId) const { return false; }
    /// Time-driven work, once per loop turn.
    virtual void Tick() {}
};
