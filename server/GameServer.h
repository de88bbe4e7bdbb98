#pragma once

#include "ConnectionHandler.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

/// The game server's sockets: a non-blocking listener and its connections in one `poll()`
/// loop on one thread, each connection's bytes handed to the core and its output written
/// back. A connection whose output is over the cap, or whose earlier bytes still wait to be
/// acted on, is not read meanwhile, so a client that does not read, or sends faster than
/// the server answers, is held back by TCP instead of the server's memory. Tests call
/// `Step` in the same thread as the client they drive.
class GameServer {
public:
    static constexpr std::size_t DEFAULT_MAX_CONNECTIONS = 4096;
    /// Bytes read per connection and turn.
    static constexpr std::size_t READ_BYTES = 64 * 1024;

    using Log = std::function<void(const std::string&)>;

    GameServer(ConnectionHandler& handler, Log log);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    /// The most connections at once (a new one past them is closed); before `Listen`, as it
    /// sizes the listen backlog too.
    void SetMaxConnections(std::size_t count) { m_maxConnections = count; }
    std::size_t MaxConnections() const { return m_maxConnections; }
    /// Listens on host:port (port 0 picks a free one); false with `error` set when it cannot.
    bool Listen(const std::string& host, std::uint16_t port, std::string& error);
    /// The address listened on, as "HOST:PORT".
    std::string Address() const;
    std::uint16_t Port() const { return m_port; }

    /// One turn of the loop: waits at most `timeoutMs` for something to do (not at all while
    /// some connection's bytes still wait to be acted on), then accepts, reads, acts, commits,
    /// writes and closes what needs it.
    void Step(int timeoutMs);
    std::size_t Connections() const { return m_connections.size(); }
    /// Writes at most `bytes` per connection and loop turn (0: as much as the system takes).
    void SetFragment(std::size_t bytes) { m_fragment = bytes; }

private:
    struct Connection {
        ConnectionHandler::ConnectionId id = 0;
        /// The client shut its side: what it sent is still acted on and answered.
        bool peerClosed = false;
        /// Closes after this turn's write.
        bool closing = false;
    };
    enum class ReadResult { Open, PeerClosed, Broken };

    void Accept();
    ReadResult Read(int fd, Connection& connection);
    bool Write(int fd, Connection& connection);
    bool Readable(const Connection& connection);
    void Drop(int fd);

    ConnectionHandler& m_core;
    Log m_log;
    std::size_t m_maxConnections = DEFAULT_MAX_CONNECTIONS;
    std::size_t m_fragment = 0;
    int m_listener = -1;
    std::string m_host;
    std::uint16_t m_port = 0;
    std::map<int, Connection> m_connections;
};
