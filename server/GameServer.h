#pragma once

#include "ConnectionHandler.h"

#include <functional>

#include <cstdint>
#include <map>
#include <string>

/// The game server's sockets: a non-blocking listener and its connections in one `poll()`
/// loop on one thread, each connection's bytes handed to the core and its output written
/// back. Tests call `Step` in the same thread as the client they drive.
class GameServer {
public:
    static constexpr std::size_t MAX_CONNECTIONS = 256;
    /// Unsent output beyond this closes a connection (a client that never reads).
    static constexpr std::size_t MAX_UNSENT_BYTES = 1024 * 1024;

    using Log = std::function<void(const std::string&)>;

    GameServer(ConnectionHandler& handler, Log log);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    /// Listens on host:port (port 0 picks a free one); false with `error` set when it cannot.
    bool Listen(const std::string& host, std::uint16_t port, std::string& error);
    /// The address listened on, as "HOST:PORT".
    std::string Address() const;
    std::uint16_t Port() const { return m_port; }

    /// One turn of the loop: waits at most `timeoutMs` for something to do, then accepts,
    /// reads, writes and closes what needs it.
    void Step(int timeoutMs);
    std::size_t Connections() const { return m_connections.size(); }
    /// Writes at most `bytes` per connection and loop turn (0: as much as the system takes).
    void SetFragment(std::size_t bytes) { m_fragment = bytes; }

private:
    struct Connection {
        ConnectionHandler::ConnectionId id = 0;
    };

    void Accept();
    bool Read(int fd, Connection& connection);
    bool Write(int fd, Connection& connection);
    void Drop(int fd);

    ConnectionHandler& m_core;
    Log m_log;
    std::size_t m_fragment = 0;
    int m_listener = -1;
    std::string m_host;
    std::uint16_t m_port = 0;
    std::map<int, Connection> m_connections;
};
