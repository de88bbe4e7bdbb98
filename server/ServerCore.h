#pragma once

#include "ConnectionHandler.h"
#include "PlayerStore.h"

#include "network/codec/FrameSplitter.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

class PacketWriter;

/// The game server's protocol work, with no sockets: connections are numbers, bytes go in
/// through `Receive` and come out of `Output`. A connection is anonymous until its LOGIN;
/// what it sends before (at most 32 packets, 64 KiB) is handled in order once the LOGIN's
/// record is loaded and before the reply. Uploads are never answered; queries are.
class ServerCore : public ConnectionHandler {
public:
    /// Milliseconds of wall-clock time (the login time in the store).
    using Clock = std::function<std::int64_t()>;
    using Log = std::function<void(const std::string&)>;

    static constexpr std::size_t MAX_EARLY_PACKETS = 32;
    static constexpr std::size_t MAX_EARLY_BYTES = 64 * 1024;
    /// Bytes waiting without a complete packet beyond this close the connection.
    static constexpr std::size_t MAX_PARTIAL_BYTES = 64 * 1024;

    ServerCore(PlayerStore& store, Clock clock, Log log);
    ~ServerCore() override;

    /// A new anonymous connection.
    ConnectionId Open() override;
    /// Bytes that arrived on the connection. False when it must now close (a negative length,
    /// too many bytes without a packet, too much before LOGIN, a second LOGIN).
    bool Receive(ConnectionId id, std::span<const std::uint8_t> bytes) override;
    /// The bytes to send on the connection; the caller takes what it sends.
    std::vector<std::uint8_t>& Output(ConnectionId id) override;
    /// Forgets the connection.
    void Close(ConnectionId id) override;
    /// Connections the core wants closed (an older connection of an id that logged in again).
    std::vector<ConnectionId> TakeEvicted() override;
    /// Connections whose LOGIN has been answered.
    std::size_t LoggedIn() const;
    std::size_t Connections() const { return m_sessions.size(); }

private:
    struct Session;
    class Requests;

    bool HandleFrame(Session& session, const Frame& frame);
    bool HandleLogin(Session& session, const Frame& frame);
    void Decode(Session& session, std::int16_t type, std::span<const std::uint8_t> body);
    void Send(Session& session, const PacketWriter& packet);

    PlayerStore& m_store;
    Clock m_clock;
    Log m_log;
    ConnectionId m_next = 1;
    std::map<ConnectionId, std::unique_ptr<Session>> m_sessions;
    std::vector<ConnectionId> m_evicted;
};
