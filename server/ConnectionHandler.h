#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

/// What the socket loop hands each connection's bytes to: the game server's core, or the
/// replay of a script. Per loop turn the loop calls `Tick`, then for each connection
/// `Receive` (bytes that arrived) and `Work` (acts on them, a bounded amount), then `Commit`,
/// and only when that succeeds writes `Output`.
class ConnectionHandler {
public:
    using ConnectionId = std::uint64_t;

    /// Unsent output beyond this stops a connection from being read or worked on until it
    /// drains (a client that does not read).
    static constexpr std::size_t MAX_UNSENT_BYTES = 1024 * 1024;

    virtual ~ConnectionHandler() = default;

    /// A new connection.
    virtual ConnectionId Open() = 0;
    /// Bytes that arrived; false when the connection must close now.
    virtual bool Receive(ConnectionId id, std::span<const std::uint8_t> bytes) = 0;
    /// Acts on what arrived, at most a fixed amount per turn; false when the connection must
    /// close once what it was answered is written.
    virtual bool Work(ConnectionId) { return true; }
    /// True when what arrived is not all acted on yet: the loop does not read more meanwhile
    /// and comes back at once.
    virtual bool Pending(ConnectionId) const { return false; }
    /// Makes this turn's changes durable; false keeps every reply unwritten for now.
    virtual bool Commit() { return true; }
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
